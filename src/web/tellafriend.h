#pragma once

// The refer-a-friend request: the form's checks and the address that carries
// the five entries to the maker's page script. The checks and the address are
// plain functions; SendReferral works on the program-wide values.

#include <QString>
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

inline const QString spaceInEmailMessage = QStringLiteral("Email Address Cannot Contain Space");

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
