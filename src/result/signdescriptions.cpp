#include "signdescriptions.h"

#include "sign/ingresstable.h"

#include <QCoreApplication>

#include <array>

namespace {

struct SignDescription {
    Sign sign;
    const char *text;
};

constexpr std::array<SignDescription, 12> descriptions {{
    {Sign::Aries,
     //: the sign's description, about 7 lines of 8 pt bold in 457 x 105 px; its English
     //: slips are the original's: translate what it means, correctly
     QT_TRANSLATE_NOOP("SignDescriptions",
                       "You are a firm believer in your ideas and will make the utmost effort to make the world see it. "
                       "And you may go to extreme measures to achieve this. Be careful not to develop this attitude. You "
                       "may a bit prejudiced in your thinking.")},
    {Sign::Taurus,
     //: the sign's description, about 7 lines of 8 pt bold in 457 x 105 px; its English
     //: slips are the original's: translate what it means, correctly
     QT_TRANSLATE_NOOP("SignDescriptions",
                       "This may not be a very comfortable placement. Uranus represents change and Taurus prefers "
                       "stability. So you may either run after material possessions and save for the rainy day or live "
                       "life not caring about the future. You may be very obstinate and inflexible with your views or "
                       "not at all certain about anything. If you are able to have the right balance between the two, "
                       "you can live a completely enjoyable and practical life.")},
    {Sign::Gemini,
     //: the sign's description, about 7 lines of 8 pt bold in 457 x 105 px; its English
     //: slips are the original's: translate what it means, correctly
     QT_TRANSLATE_NOOP("SignDescriptions",
                       "This is a great combination and will make you a very lively person full of enthusiasm and "
                       "ideas. But you may also jump into things without giving a second thought. Be careful of stress "
                       "and nervous energy. Try different relaxation techniques.")},
    {Sign::Cancer,
     //: the sign's description, about 7 lines of 8 pt bold in 457 x 105 px; its English
     //: slips are the original's: translate what it means, correctly
     QT_TRANSLATE_NOOP("SignDescriptions",
                       "You may rebel against very specific things. This may have to do specially with your family as "
                       "you would like to bring up your kinds in a totally different ay than you have been brought up. "
                       "You may be imaginative and creative in your thinking. But the cold logical thinking of Uranus "
                       "may affect the emotions of a Cancer. So you will need to learn to relax and enjoy the positive "
                       "aspects of both.")},
    {Sign::Leo,
     //: the sign's description, about 7 lines of 8 pt bold in 457 x 105 px; its English
     //: slips are the original's: translate what it means, correctly
     QT_TRANSLATE_NOOP("SignDescriptions",
                       "This signifies power and leadership. You will be good at drama and public speaking. But this can "
                       "also make you seem cold and calculative to others. You are physically very active and are very "
                       "innovative in your thinking.")},
    {Sign::Virgo,
     //: the sign's description, about 7 lines of 8 pt bold in 457 x 105 px; its English
     //: slips are the original's: translate what it means, correctly
     QT_TRANSLATE_NOOP("SignDescriptions",
                       "This combination may not be too great. But you can make peace. You will have issues with all "
                       "mundane things and will accept changes only if they are made on your terms. Uranus is full of "
                       "original ideas while Virgo prefers to go the conventional way. You will need to find the right "
                       "balance and learn to relax.")},
    {Sign::Libra,
     //: the sign's description, about 7 lines of 8 pt bold in 457 x 105 px; its English
     //: slips are the original's: translate what it means, correctly
     QT_TRANSLATE_NOOP("SignDescriptions",
                       "You can be a very loving and caring person but scared to make a commitment. You will make "
                       "innovative discoveries in your relationships and generally be very well socially accepted. You "
                       "will have to learn to compromise to maintain good relationships.")},
    {Sign::Scorpio,
     //: the sign's description, about 7 lines of 8 pt bold in 457 x 105 px; its English
     //: slips are the original's: translate what it means, correctly
     QT_TRANSLATE_NOOP("SignDescriptions",
                       "This may be a time for a total makeover. You may change yourself for the better and be happy "
                       "about it. You are very independent and courageous. You are careful not to display your "
                       "feelings. You are always ready to try out the forbidden stuff, be it sex or drugs.")},
    {Sign::Sagittarius,
     //: the sign's description, about 7 lines of 8 pt bold in 457 x 105 px; its English
     //: slips are the original's: translate what it means, correctly
     QT_TRANSLATE_NOOP("SignDescriptions",
                       "You are always looking for innovative and original ideas and fascinated by technology. You "
                       "are an optimist and always out to find unconventional ways to do well to others. You love "
                       "long journeys and exploration trips.")},
    {Sign::Capricorn,
     //: the sign's description, about 7 lines of 8 pt bold in 457 x 105 px; its English
     //: slips are the original's: translate what it means, correctly
     QT_TRANSLATE_NOOP("SignDescriptions",
                       "This may be a conflicting match. Your originality may conflict with your conventional "
                       "approach. But if you can find a practical mid way approach then you can do a lot of good to "
                       "society.")},
    {Sign::Aquarius,
     //: the sign's description, about 7 lines of 8 pt bold in 457 x 105 px; its English
     //: slips are the original's: translate what it means, correctly
     QT_TRANSLATE_NOOP("SignDescriptions",
                       "You prefer to make your own path rather than walk along the trodden path however correct it "
                       "might be. You will be willing to help others and work hard towards achieving it. You will be "
                       "innovative and able to express yourself very well.")},
    {Sign::Pisces,
     //: the sign's description, about 7 lines of 8 pt bold in 457 x 105 px; its English
     //: slips are the original's: translate what it means, correctly
     QT_TRANSLATE_NOOP("SignDescriptions",
                       "This is an idealistic combination and you shall be able to approach issues with a neutral "
                       "attitude. You will have a sense of vision accompanied by imagination and innovativeness. You "
                       "have a humane nature. But be careful not to make excuses when you are needed.")},
}};

} // namespace

std::optional<QString> signDescriptionFor(const QString &sign)
{
    for (const SignDescription &entry : descriptions) {
        if (sign == QLatin1String(signName(entry.sign)))
            return QCoreApplication::translate("SignDescriptions", entry.text);
    }
    return std::nullopt;
}

QString initialSignDescription()
{
    return QCoreApplication::translate("SignDescriptions", descriptions.back().text);
}
