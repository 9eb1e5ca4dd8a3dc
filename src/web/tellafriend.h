#pragma once

// The refer-a-friend request: the form's checks and the address that carries
// the five entries to the maker's page script. The checks and the address are
// plain functions; SendReferral works on the program-wide values.

#include <QString>
#include <QtGlobal>
#include <optional>

namespace modTellAFriend {

struct ReferralValues {
    QString name;
    QString email;
    QString message;
    QString friendName;
    QString friendEmail;
};

// The entries of the last request, trimmed, and the address it opened.
extern ReferralValues Referral;
extern QString ReferralAddress;

// The refusal of a typed space in an e-mail field, in the user's language.
QString spaceInEmailMessage();

// The form's placeholders. Each field shows its translation; the checks treat
// the English text and the translation alike as an empty field.
namespace Placeholder {
//: placeholder in the refer-a-friend form's name field, 225 x 19 px, one line of 8 pt
inline constexpr const char *name = QT_TRANSLATE_NOOP("modTellAFriend", "Your Name");
//: placeholder in the refer-a-friend form's e-mail field, 225 x 19 px, one line of 8 pt
inline constexpr const char *email = QT_TRANSLATE_NOOP("modTellAFriend", "Your Email Address");
//: placeholder in the field of the friend's name, 225 x 19 px, one line of 8 pt
inline constexpr const char *friendName = QT_TRANSLATE_NOOP("modTellAFriend", "Friend's Name");
//: placeholder in the field of the friend's e-mail address, 225 x 19 px, one line of 8 pt
inline constexpr const char *friendEmail = QT_TRANSLATE_NOOP("modTellAFriend", "Friend's Email Address");
//: placeholder in the message field, a text box kept out of sight
inline constexpr const char *message = QT_TRANSLATE_NOOP("modTellAFriend", "Your Message");
} // namespace Placeholder

// A placeholder as its field shows it.
QString shownPlaceholder(const char *placeholder);

// Removes the space character, and only that, from both ends.
QString trimSpaces(const QString &text);

// The e-mail checks of the button, in order; nothing when both pass.
std::optional<QString> emailRefusal(const ReferralValues &values);

// The checks of SendReferral, in order; nothing when the request may go.
std::optional<QString> sendRefusal(const ReferralValues &values);

// The page script's address with taf1 to taf6. Each value is percent-encoded
// as UTF-8, so the script receives exactly the texts whatever they hold.
QString referralAddressFor(const ReferralValues &values);

// Checks the stored values; shows the first refusal, or builds, stores and
// opens the referral address.
void SendReferral();

// The button: trims and stores the field texts, runs the e-mail checks, then
// SendReferral.
void submitReferral(const ReferralValues &fieldTexts);

} // namespace modTellAFriend
