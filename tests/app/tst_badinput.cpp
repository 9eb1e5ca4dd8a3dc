// Hostile input: every character code 0 to 255 and a sample above typed into
// the name box and both e-mail fields, and 100,000 characters pasted into
// each refer-a-friend field, then sent. Nothing crashes, only what the
// filters allow reaches the boxes, and the request decodes back to the texts.

#include "common/windowtest.h"
#include "entry/frmmain.h"
#include "web/frmnagscreen2.h"
#include "web/referralfields.h"
#include "web/tellafriend.h"

#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// Every code from 0 to 255, then nine codes above that range, 265 in all.
QList<char32_t> sampleCodes()
{
    QList<char32_t> codes;
    for (char32_t code = 0; code <= 255; ++code)
        codes.append(code);
    for (const char32_t code : {0x100u, 0x3b1u, 0x5d0u, 0x4e2du, 0x200bu, 0x2028u, 0xfffdu, 0x1f600u, 0x10ffffu})
        codes.append(code);
    return codes;
}

// Waits up to 2000 ms for activation; on a timeout it only prints a warning and the test goes on.
void showActive(QWidget *window)
{
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window, 2000))
        qWarning("window did not become active");
}

void typeCharacter(QWidget *field, char32_t code)
{
    // fromUcs4 turns a code above 0xFFFF into a surrogate pair, so 0x1f600 still arrives as one
    // key event whose text is two UTF-16 units.
    const QString text = QString::fromUcs4(&code, 1);
    // Press and release carry Key_unknown, so the field sees only the event's text and no key
    // code.
    QTest::sendKeyEvent(QTest::Press, field, Qt::Key_unknown, text, Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, field, Qt::Key_unknown, text, Qt::NoModifier);
}

} // namespace

class tst_BadInput : public WindowTest
{
    Q_OBJECT

private slots:

    void everyCodeIntoNameBox();
    void everyCodeIntoEmailFields();
    void hugePastesIntoReferralForm();

};

void tst_BadInput::everyCodeIntoNameBox()
{
    frmMain *main = form<frmMain>();
    showActive(main);
    auto *name = main->findChild<QLineEdit *>(QStringLiteral("txtName"));
    name->setFocus();
    for (const char32_t code : sampleCodes()) {
        if (code == U'\r')
            continue; // Enter presses Exit, which has its own tests
        // The message count is taken before each key, so each character is judged on its own.
        const qsizetype before = seams->messages.size();
        typeCharacter(name, code);
        // A character passes when it is a letter, a space, a no-break space (0xa0) or backspace;
        // the check needs a new message exactly for those that do not pass. Example: '1' (0x31) is
        // no letter, so one message is expected; 'A' passes with none.
        const bool blank = code == U' ' || code == 0xa0;
        const bool passes = QChar::isLetter(code) || blank || code == U'\b';
        QVERIFY2((seams->messages.size() == before) == passes, qPrintable(QString::number(code, 16)));
    }
    // The window must still be visible after all 264 characters sent.
    QCOMPARE(formState<frmMain>(), FormState::Visible);

    // Letters (none in lower case) and spaces, every character whole.
    for (const char32_t code : name->text().toUcs4())
        QVERIFY2((QChar::isLetter(code) && !QChar::isLower(code)) || code == U' ', qPrintable(name->text()));
    // Every message shown must be that one text and no other.
    QVERIFY(seams->messageTexts().count(QStringLiteral("Please Enter only Letters")) == seams->messages.size());
}

void tst_BadInput::everyCodeIntoEmailFields()
{
    frmNagScreen2 *window = form<frmNagScreen2>();
    showActive(window);
    for (const char *fieldName : {"txtEmail", "txtFriendEmail"}) {
        // The recorder is cleared so that each field's messages are counted on their own.
        seams->clear();
        auto *field = window->findChild<QLineEdit *>(QLatin1String(fieldName));
        field->setFocus(Qt::TabFocusReason);
        for (const char32_t code : sampleCodes())
            typeCharacter(field, code);
        // Of all 265 codes, a space must never stay in the field, and the whole run must raise
        // exactly one message.
        QVERIFY(!field->text().contains(QLatin1Char(' ')));
        QCOMPARE(seams->messageTexts(), QStringList {modTellAFriend::spaceInEmailMessage()});
    }
}

void tst_BadInput::hugePastesIntoReferralForm()
{
    frmNagScreen2 *window = form<frmNagScreen2>();
    showActive(window);

    // 100,000 characters: each index divisible by 7 is 0x4e2d, the others cycle through 0x21 to
    // 0x7e (94 codes), e.g. i = 1 gives 0x22 and i = 7 gives 0x4e2d; there is no space in it.
    QString big;
    big.reserve(100000);
    for (int i = 0; i < 100000; ++i)
        big.append(QChar(i % 7 == 0 ? 0x4e2d : 0x21 + i % 94)); // all printable ASCII and a CJK letter
    QApplication::clipboard()->setText(big);

    const char *names[] = {"txtName", "txtEmail", "txtFriendName", "txtFriendEmail", "txtMessage"};
    for (const char *fieldName : names) {
        QWidget *field = window->findChild<QWidget *>(QLatin1String(fieldName));
        // Each field is emptied first, so after the paste it holds exactly the pasted text.
        setFieldText(field, QString());
        if (auto *line = qobject_cast<QLineEdit *>(field))
            line->paste();
        else
            qobject_cast<QPlainTextEdit *>(field)->paste();
    }
    // Distinct addresses, each with an @ and a full stop somewhere in it.
    auto *friendEmail = window->findChild<QLineEdit *>(QStringLiteral("txtFriendEmail"));
    // The suffix is added to the friend's address only, so the two addresses differ.
    friendEmail->setText(friendEmail->text() + QStringLiteral("@x.y"));

    window->findChild<QPushButton *>(QStringLiteral("cmdSubmit"))->click();
    // Joining the messages and comparing with an empty string shows their texts on failure instead
    // of only a count.
    QCOMPARE(seams->messageTexts().join(QLatin1Char(0x7c)), QString());
    QCOMPARE(seams->addresses.size(), 1);

    const QString address = seams->addresses.first();
    // The part from "&taf1=" on is split at each '&'; six parts are expected: the five fields and
    // one more that is not checked.
    const QStringList pairs = address.mid(address.indexOf(QLatin1String("&taf1="))).split(QLatin1Char('&'),
                                                                                            Qt::SkipEmptyParts);
    QCOMPARE(pairs.size(), 6);
    const QStringList expected {big, big, big, big, big + QStringLiteral("@x.y")};
    // mid(5) drops a five-character key such as "taf1=", and the percent-decoded value must equal
    // the text in that field; the fifth part must be the big text with "@x.y" added.
    for (int i = 0; i < 5; ++i)
        QVERIFY(QUrl::fromPercentEncoding(pairs[i].mid(5).toLatin1()) == expected[i]);
}

QTEST_MAIN(tst_BadInput)
#include "tst_badinput.moc"
