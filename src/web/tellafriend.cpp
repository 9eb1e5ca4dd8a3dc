/*
 * Handles the refer-a-friend button in two stages that share the namespace-wide Referral.
 * submitReferral stores trimmed copies of the five field texts and runs the e-mail checks.
 * SendReferral then runs the name, message and friend-name checks on those stored values. If
 * nothing is refused, it builds the address from them, stores it in ReferralAddress and opens it.
 * The first refusal at either stage is shown in a critical message box and ends the request there.
 */
#include "tellafriend.h"

#include "pages.h"
#include "platform/platform.h"

#include <QCoreApplication>
#include <QUrl>

namespace modTellAFriend {

// Overwritten by submitReferral before any check runs, so a refused request still leaves its
// trimmed entries here.
ReferralValues Referral;
// Assigned only once every check has passed, so a refused request leaves the previous address in
// place.
QString ReferralAddress;

namespace {

// Each caller returns right after this, so no address is built once a refusal has been shown.
void refuse(const QString &message)
{
    Platform::showMessage({message, QMessageBox::Critical});
}

// The text is trimmed first, so "  Your Name " counts as empty in the same way as "Your Name" or
// its translation.
bool isEmptyOr(const QString &value, const char *placeholder)
{
    const QString trimmed = trimSpaces(value);
    return trimmed.isEmpty() || trimmed == QLatin1String(placeholder) || trimmed == shownPlaceholder(placeholder);
}

// toPercentEncoding escapes everything except unreserved ASCII, so the result is plain ASCII and
// fromLatin1 loses nothing. For example, "A&B" becomes "A%26B", so an ampersand typed in a field
// cannot start a parameter of its own.
QString encoded(const QString &value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

} // namespace

QString spaceInEmailMessage()
{
    //: message box text: a blank was typed in an e-mail field
    return QCoreApplication::translate("modTellAFriend", "Email Address Cannot Contain Space");
}

QString shownPlaceholder(const char *placeholder)
{
    return QCoreApplication::translate("modTellAFriend", placeholder);
}

// For example, " \t x " gives "\t x": a tab or line break stops the trimming at either end.
QString trimSpaces(const QString &text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == QLatin1Char(' '))
        ++first;
    // The bound on first keeps a text made only of spaces from being scanned twice, and mid then
    // returns an empty string.
    while (last > first && text.at(last - 1) == QLatin1Char(' '))
        --last;
    return text.mid(first, last - first);
}

std::optional<QString> emailRefusal(const ReferralValues &values)
{
    const QString email = trimSpaces(values.email);
    const QString friendEmail = trimSpaces(values.friendEmail);
    if (email == friendEmail)
        //: message box text: both e-mail fields hold the same text
        return QCoreApplication::translate("modTellAFriend", "Please Enter Distinct Email Addresses");
    // Both characters may stand anywhere in the address, so "a.b@c" passes.
    const auto proper = [](const QString &address) {
        return address.contains(QLatin1Char('@')) && address.contains(QLatin1Char('.'));
    };
    if (!proper(email) || !proper(friendEmail))
        //: message box text: an e-mail field lacks "@" or "."
        return QCoreApplication::translate("modTellAFriend", "Please Enter Proper Email Address");
    return std::nullopt;
}

std::optional<QString> sendRefusal(const ReferralValues &values)
{
    if (isEmptyOr(values.name, Placeholder::name))
        //: message box text: the form's name field is empty
        return QCoreApplication::translate("modTellAFriend", "Please Enter Your Name");
    if (isEmptyOr(values.message, Placeholder::message))
        //: message box text: the form's message field is empty
        return QCoreApplication::translate("modTellAFriend", "Please Enter Your Message");
    if (isEmptyOr(values.friendName, Placeholder::friendName))
        //: message box text: the field of the friend's name is empty
        return QCoreApplication::translate("modTellAFriend", "Please Enter Your Friend's Name");
    return std::nullopt;
}

QString referralAddressFor(const ReferralValues &values)
{
    // The six parameters are joined onto the page address with "&" exactly as that address comes
    // back, in the fixed order name, email, message, friendName, friendEmail, folder.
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
    // The checks read the stored Referral, not the form, so they see the trimmed values that
    // submitReferral wrote.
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
