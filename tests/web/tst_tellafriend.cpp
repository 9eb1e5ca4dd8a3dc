// The refer-a-friend form: its checks in order with their messages, the
// request address whose values decode back to exactly the trimmed texts, the
// placeholders on focus in and out, and the e-mail fields' space filter.

#include "common/windowtest.h"
#include "web/frmnagscreen2.h"
#include "web/referralfields.h"
#include "web/tellafriend.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QUrlQuery>

using modTellAFriend::ReferralValues;
// Registering ReferralValues as a metatype is what lets it be an addColumn type and be fetched
// with QFETCH in the data-driven tests below.
Q_DECLARE_METATYPE(ReferralValues)

namespace {

// The message box's starting text ends in CR LF. The rows below show that this exact text passes
// the message check, while " Your Message " without the line break is refused as the placeholder.
const QString untouchedMessage = QStringLiteral("Your Message\r\n");

ReferralValues valid()
{
    return {QStringLiteral("Ann"), QStringLiteral("ann@mail.example"), untouchedMessage, QStringLiteral("Bob"),
            QStringLiteral("bob@mail.example")};
}

// Copies valid() and lets the lambda change one or two fields, so each data row states only what
// differs from a passing form.
template <class Change>
ReferralValues validWith(Change change)
{
    ReferralValues values = valid();
    change(values);
    return values;
}

// The exit window shown and active, as the user meets it; nullptr when it
// does not become active.
frmNagScreen2 *activeExitWindow()
{
    frmNagScreen2 *window = form<frmNagScreen2>();
    window->show();
    window->activateWindow();
    // Waits up to 2000 ms for activation. Focus-in and focus-out events only reach the fields of
    // an active window, so callers must QVERIFY the result before touching the fields.
    return QTest::qWaitForWindowActive(window, 2000) ? window : nullptr;
}

} // namespace

class tst_TellAFriend : public WindowTest
{
    Q_OBJECT

private slots:

    // QtTest calls each _data slot first and then runs the matching test once per row it adds.
    void checks_data();
    void checks();
    void addressDecodesToTrimmedTexts_data();
    void addressDecodesToTrimmedTexts();
    void placeholders();
    void accessKeyLeavesFieldBeforeSending();
    void emailFieldRefusesTypedSpace();
    void formOnWindowSendsRequest();

};

void tst_TellAFriend::checks_data()
{
    QTest::addColumn<ReferralValues>("form");
    QTest::addColumn<QString>("message"); // empty: the request goes

    const QString proper = QStringLiteral("Please Enter Proper Email Address");
    const QString distinct = QStringLiteral("Please Enter Distinct Email Addresses");
    // Every field holds its placeholder. The two address placeholders differ, so the distinct
    // check passes. The row at 78 then ends on the proper-address message, not the name message,
    // which shows the address checks run before the name check.
    const ReferralValues untouched {QStringLiteral("Your Name"), QStringLiteral("Your Email Address"),
                                    untouchedMessage, QStringLiteral("Friend's Name"),
                                    QStringLiteral("Friend's Email Address")};

    QTest::newRow("untouched form") << untouched << proper;
    QTest::newRow("same addresses, other spaces")
        << validWith([](ReferralValues &v) { v.friendEmail = QStringLiteral("  ann@mail.example "); }) << distinct;
    // Both addresses are "x", which also lacks an @. Getting the distinct message proves sameness
    // is tested before form.
    QTest::newRow("distinct checked before proper")
        << validWith([](ReferralValues &v) { v.email = v.friendEmail = QStringLiteral("x"); }) << distinct;
    QTest::newRow("addresses differing in case are distinct")
        << validWith([](ReferralValues &v) { v.friendEmail = QStringLiteral("ANN@mail.example"); }) << QString();
    QTest::newRow("no @") << validWith([](ReferralValues &v) { v.email = QStringLiteral("ann.mail.example"); })
                          << proper;
    QTest::newRow("friend no dot") << validWith([](ReferralValues &v) { v.friendEmail = QStringLiteral("bob@mail"); })
                                   << proper;
    // A full stop anywhere satisfies the dot rule, even one that appears only before the @, as in
    // "a.nn@mail".
    QTest::newRow("only full stop before @")
        << validWith([](ReferralValues &v) { v.email = QStringLiteral("a.nn@mail"); }) << QString();
    QTest::newRow("name placeholder")
        << validWith([](ReferralValues &v) { v.name = QStringLiteral("Your Name"); })
        << QStringLiteral("Please Enter Your Name");
    // A name made only of blanks is treated like an empty name, so blanks alone never pass the
    // name check.
    QTest::newRow("name of spaces") << validWith([](ReferralValues &v) { v.name = QStringLiteral("   "); })
                                    << QStringLiteral("Please Enter Your Name");
    // After trimming, " Your Message " equals the placeholder and is refused. Compare the row at
    // 111, where the CR LF keeps the untouched text apart from the placeholder.
    QTest::newRow("message placeholder")
        << validWith([](ReferralValues &v) { v.message = QStringLiteral(" Your Message "); })
        << QStringLiteral("Please Enter Your Message");
    QTest::newRow("friend's name placeholder")
        << validWith([](ReferralValues &v) { v.friendName = QStringLiteral("Friend's Name"); })
        << QStringLiteral("Please Enter Your Friend's Name");
    // With both the message and the friend's name failing, the message is reported. The row at 108
    // likewise shows that the name comes before the friend's name.
    QTest::newRow("message checked before friend's name")
        << validWith([](ReferralValues &v) {
               v.message = QString();
               v.friendName = QStringLiteral("Friend's Name");
           })
        << QStringLiteral("Please Enter Your Message");
    QTest::newRow("name checked before friend's name")
        << validWith([](ReferralValues &v) { v.name = v.friendName = QString(); })
        << QStringLiteral("Please Enter Your Name");
    QTest::newRow("untouched message goes") << valid() << QString();
}

void tst_TellAFriend::checks()
{
    QFETCH(ReferralValues, form);
    QFETCH(QString, message);

    // Emptying the shared address first means the isEmpty check at 129 tests this row only, not
    // one left by an earlier row.
    modTellAFriend::ReferralAddress.clear();
    modTellAFriend::submitReferral(form);
    // A passing form gives no message box and exactly one opened address, which equals
    // ReferralAddress. A failing form gives exactly one Critical box, opens nothing and leaves
    // ReferralAddress empty.
    if (message.isEmpty()) {
        QVERIFY(seams->messages.isEmpty());
        QCOMPARE(seams->addresses.size(), 1);
        QCOMPARE(seams->addresses.first(), modTellAFriend::ReferralAddress);
    } else {
        QCOMPARE(seams->messageTexts(), QStringList {message});
        QCOMPARE(seams->messages.first().icon, QMessageBox::Critical);
        QVERIFY(seams->addresses.isEmpty());
        QVERIFY(modTellAFriend::ReferralAddress.isEmpty());
    }
}

void tst_TellAFriend::addressDecodesToTrimmedTexts_data()
{
    QTest::addColumn<ReferralValues>("form");
    QTest::newRow("plain") << valid();
    // The data is the same as "plain". The row name records that the CR LF in untouchedMessage
    // must survive the trimming at 175 and be encoded.
    QTest::newRow("untouched message keeps its line break") << valid();
    QTest::newRow("ampersand and equals") << validWith([](ReferralValues &v) {
        v.name = QStringLiteral(" Tom & Jerry ");
        // If "&" and "=" were left raw, the split at 172 would yield seven pairs with a forged
        // taf6, and the size check at 180 would fail.
        v.friendName = QStringLiteral("a=b&taf6=evil");
    });
    QTest::newRow("query and fragment") << validWith([](ReferralValues &v) {
        v.message = QStringLiteral("Why? #1 100% + more\r\nsecond line");
    });
    QTest::newRow("plus and non-ASCII") << validWith([](ReferralValues &v) {
        v.name = QStringLiteral("Zo\u00eb+Chlo\u00e9");
        v.email = QStringLiteral("zo\u00eb+tag@mail.example");
    });
    QTest::newRow("blanks around the name")
        << validWith([](ReferralValues &v) { v.name = QStringLiteral("  Ann "); });
    QTest::newRow("blanks around the e-mail")
        << validWith([](ReferralValues &v) { v.email = QStringLiteral(" ann@mail.example  "); });
    QTest::newRow("blanks around the message")
        << validWith([](ReferralValues &v) { v.message = QStringLiteral("  Hi there  "); });
    QTest::newRow("blanks around the friend's name")
        << validWith([](ReferralValues &v) { v.friendName = QStringLiteral(" Bob  "); });
    QTest::newRow("blanks around the friend's e-mail")
        << validWith([](ReferralValues &v) { v.friendEmail = QStringLiteral("  bob@mail.example "); });
    // Only the ends are trimmed. The inner space must arrive encoded and decode back as "bob
    // @mail.example". The address still passes the checks, having an @ and a full stop.
    QTest::newRow("pasted space inside address")
        << validWith([](ReferralValues &v) { v.friendEmail = QStringLiteral("bob @mail.example"); });
}

void tst_TellAFriend::addressDecodesToTrimmedTexts()
{
    QFETCH(ReferralValues, form);
    modTellAFriend::submitReferral(form);
    QCOMPARE(seams->addresses.size(), 1);

    const QString address = seams->addresses.first();
    const QString prefix = QStringLiteral("https://www.halvexa.example/hx-free-qelvaris/ssd.php?page=hxos-refer-a-friend&");
    QVERIFY(address.startsWith(prefix));
    // The prefix ends in "&", so what remains is the six name=value pairs. Splitting on "&" is
    // only sound because values encode their own ampersands.
    const QStringList pairs = address.mid(prefix.size()).split(QLatin1Char('&'));
    // Only blanks are trimmed: the untouched message keeps its line break.
    const auto trimmed = [](const QString &text) {
        // QString::trimmed would also strip the CR LF. This pattern removes spaces only, at either
        // end.
        return QString(text).remove(QRegularExpression(QStringLiteral("^ +| +$")));
    };
    // The sixth value is a fixed site address sent after the five fields.
    const QStringList expected {trimmed(form.name), trimmed(form.email), trimmed(form.message),
                                trimmed(form.friendName), trimmed(form.friendEmail),
                                QStringLiteral("https://www.halvexa.example/hx-free-qelvaris/")};
    QCOMPARE(pairs.size(), 6);
    for (int i = 0; i < 6; ++i) {
        // Pairs must come in the order taf1 to taf6, each matching the same position in expected.
        const QString name = QStringLiteral("taf%1=").arg(i + 1);
        QVERIFY2(pairs[i].startsWith(name), qPrintable(pairs[i]));
        const QString value = pairs[i].mid(name.size());
        // There must be no raw space and no "+". Spaces must be %20, so a "+" in a value can only
        // mean a literal plus and never a space.
        QVERIFY2(!value.contains(QLatin1Char(' ')) && !value.contains(QLatin1Char('+')), qPrintable(value));
        QCOMPARE(QUrl::fromPercentEncoding(value.toLatin1()), expected[i]);
    }
}

void tst_TellAFriend::placeholders()
{
    frmNagScreen2 *window = activeExitWindow();
    QVERIFY(window);

    auto *name = window->findChild<QLineEdit *>(QStringLiteral("txtName"));
    auto *message = window->findChild<QPlainTextEdit *>(QStringLiteral("txtMessage"));
    auto *submit = window->findChild<QPushButton *>(QStringLiteral("cmdSubmit"));
    // Before any focus, the message shows its untouched starting text, with the line break.
    QCOMPARE(fieldText(message), untouchedMessage);

    // Emptied once the focus step is over, after a screen reader has been
    // told of the focus.
    name->setFocus(Qt::TabFocusReason);
    QCOMPARE(name->text(), QStringLiteral("Your Name"));
    QTRY_VERIFY(name->text().isEmpty());
    submit->setFocus(Qt::TabFocusReason);
    // Leaving the field empty puts the placeholder back at once.
    QCOMPARE(name->text(), QStringLiteral("Your Name"));

    // What is typed before then never meets the placeholder.
    name->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(name, QStringLiteral("Bo"));
    // Keys typed straight after focus-in replace the placeholder rather than append to it. "Bo" is
    // kept, not "Your NameBo".
    QCOMPARE(name->text(), QStringLiteral("Bo"));
    setFieldText(name, QString());

    // The placeholder is recognised with blanks around it.
    submit->setFocus(Qt::TabFocusReason);
    // The field is filled while it does not have focus, so the next focus-in has to recognise the
    // blank-padded placeholder.
    name->setText(QStringLiteral("  Your Name "));
    name->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(name->text().isEmpty());
    // Switching to another window or a message box is not leaving the field.
    for (const Qt::FocusReason reason : {Qt::ActiveWindowFocusReason, Qt::PopupFocusReason}) {
        QFocusEvent out(QEvent::FocusOut, reason);
        QApplication::sendEvent(name, &out);
        QVERIFY(name->text().isEmpty());
    }
    QTest::keyClicks(name, QStringLiteral(" Ann "));
    submit->setFocus(Qt::TabFocusReason);
    // Blanks the user types stay in the field. Trimming only happens in what is sent, as 288 and
    // 290 show.
    QCOMPARE(name->text(), QStringLiteral(" Ann "));

    // The message keeps its line break on first focus, and gets the
    // placeholder back without one.
    message->setFocus(Qt::TabFocusReason);
    QCOMPARE(fieldText(message), untouchedMessage);
    // A message of blanks only counts as empty on leaving. The placeholder comes back as "Your
    // Message" without the CR LF, and the next focus-in still empties it.
    setFieldText(message, QStringLiteral("  "));
    submit->setFocus(Qt::TabFocusReason);
    QCOMPARE(fieldText(message), QStringLiteral("Your Message"));
    message->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(fieldText(message), QString());
}

void tst_TellAFriend::accessKeyLeavesFieldBeforeSending()
{
    frmNagScreen2 *window = activeExitWindow();
    QVERIFY(window);
    auto *name = window->findChild<QLineEdit *>(QStringLiteral("txtName"));
    auto *submit = window->findChild<QPushButton *>(QStringLiteral("cmdSubmit"));

    // The user empties the name and presses Alt+N: the focus moves to the
    // button first, as with a click, and the name gets its placeholder back.
    name->setFocus(Qt::TabFocusReason);
    // This waits for the deferred emptying, so the field really is empty when Alt+N is pressed.
    QTRY_VERIFY(name->text().isEmpty());
    QTest::keyClick(name, Qt::Key_N, Qt::AltModifier);
    // Both address fields still hold their placeholders, so the proper-address check is the one
    // that fails.
    QTRY_COMPARE(seams->messageTexts(), QStringList {QStringLiteral("Please Enter Proper Email Address")});
    QCOMPARE(name->text(), QStringLiteral("Your Name"));
    QCOMPARE(QApplication::focusWidget(), submit);
}

void tst_TellAFriend::emailFieldRefusesTypedSpace()
{
    frmNagScreen2 *window = activeExitWindow();
    QVERIFY(window);
    for (const char *fieldName : {"txtEmail", "txtFriendEmail"}) {
        // The recorder is cleared for each field, so each field must raise its own single message.
        seams->clear();
        auto *field = window->findChild<QLineEdit *>(QLatin1String(fieldName));
        field->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(field, QStringLiteral("a b@c.d"));
        // Only the space is dropped; the characters typed around it are kept in order.
        QCOMPARE(field->text(), QStringLiteral("ab@c.d"));
        QCOMPARE(seams->messageTexts(), QStringList {QStringLiteral("Email Address Cannot Contain Space")});
        QCOMPARE(seams->messages.first().icon, QMessageBox::Critical);
        // After the message box, the keyboard stays in the same e-mail field.
        QCOMPARE(QApplication::focusWidget(), field);
    }
}

void tst_TellAFriend::formOnWindowSendsRequest()
{
    // The window is never shown, so no focus events run. The submit path works from the field
    // texts alone.
    frmNagScreen2 *window = form<frmNagScreen2>();
    const auto set = [window](const char *name, const QString &text) {
        setFieldText(window->findChild<QWidget *>(QLatin1String(name)), text);
    };
    set("txtName", QStringLiteral(" Ann "));
    set("txtEmail", QStringLiteral("ann@mail.example"));
    set("txtFriendName", QStringLiteral("Bob"));
    set("txtFriendEmail", QStringLiteral("bob@mail.example"));
    window->findChild<QPushButton *>(QStringLiteral("cmdSubmit"))->click();
    // A second click still sends: two addresses are recorded, even though the window is hidden
    // after the first.
    window->findChild<QPushButton *>(QStringLiteral("cmdSubmit"))->click();

    QVERIFY(seams->messages.isEmpty());
    QCOMPARE(seams->addresses.size(), 2);
    // The message field was never set, so it sends the untouched text with its CR LF escaped. "
    // Ann " arrives as "Ann", and the @ is sent as %40.
    QVERIFY(seams->addresses.first().contains(QStringLiteral("&taf1=Ann&taf2=ann%40mail.example&taf3=Your%20Message%0D%0A&taf4=Bob&")));
    QCOMPARE(formState<frmNagScreen2>(), FormState::Hidden);
    // The stored Referral holds the trimmed name, not the text as typed.
    QCOMPARE(modTellAFriend::Referral.name, QStringLiteral("Ann"));
}

QTEST_MAIN(tst_TellAFriend)
#include "tst_tellafriend.moc"
