#include "tellafriend.h"

#include "pages.h"
#include "platform/platform.h"

#include <QUrl>

namespace modTellAFriend {

ReferralValues Referral;
QString ReferralAddress;

namespace {

void refuse(const QString &message)
{
    Platform::showMessage({message, QMessageBox::Critical});
}

bool isEmptyOr(const QString &value, const QLatin1String &placeholder)
{
    const QString trimmed = trimSpaces(value);
    return trimmed.isEmpty() || trimmed == placeholder;
}

QString encoded(const QString &value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

} // namespace

QString trimSpaces(const QString &text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == QLatin1Char(' '))
        ++first;
    while (last > first && text.at(last - 1) == QLatin1Char(' '))
        --last;
    return text.mid(first, last - first);
}

std::optional<QString> emailRefusal(const ReferralValues &values)
{
    const QString email = trimSpaces(values.email);
    const QString friendEmail = trimSpaces(values.friendEmail);
    if (email == friendEmail)
        return QStringLiteral("Please Enter Distinct Email Addresses");
    const auto proper = [](const QString &address) {
        return address.contains(QLatin1Char('@')) && address.contains(QLatin1Char('.'));
    };
    if (!proper(email) || !proper(friendEmail))
        return QStringLiteral("Please Enter Proper Email Address");
    return std::nullopt;
}

std::optional<QString> sendRefusal(const ReferralValues &values)
{
    if (isEmptyOr(values.name, QLatin1String("Your Name")))
        return QStringLiteral("Please Enter Your Name");
    if (isEmptyOr(values.message, QLatin1String("Your Message")))
        return QStringLiteral("Please Enter Your Message");
    if (isEmptyOr(values.friendName, QLatin1String("Friend's Name")))
        return QStringLiteral("Please Enter Your Friend's Name");
    return std::nullopt;
}

QString referralAddressFor(const ReferralValues &values)
{
    return pageAddress(PageKey::referAFriend)
        + QStringLiteral("&taf1=") + encoded(values.name)
        + QStringLiteral("&taf2=") + encoded(values.email)
        + QStringLiteral("&taf3=") + encoded(values.message)
        + QStringLiteral("&taf4=") + encoded(values.friendName)
        + QStringLiteral("&taf5=") + encoded(values.friendEmail)
        + QStringLiteral("&taf6=") + encoded(productFolderAddress());
}

void SendReferral()
{
    if (const std::optional<QString> refusal = sendRefusal(Referral)) {
        refuse(*refusal);
        return;
    }
    ReferralAddress = referralAddressFor(Referral);
    OpenAddress(ReferralAddress);
}

void submitReferral(const ReferralValues &fieldTexts)
{
    Referral = {trimSpaces(fieldTexts.name), trimSpaces(fieldTexts.email), trimSpaces(fieldTexts.message),
                trimSpaces(fieldTexts.friendName), trimSpaces(fieldTexts.friendEmail)};
    if (const std::optional<QString> refusal = emailRefusal(Referral)) {
        refuse(*refusal);
        return;
    }
    SendReferral();
}

} // namespace modTellAFriend
