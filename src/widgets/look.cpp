#include "look.h"

#include "programicon.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMainWindow>
#include <QPalette>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstring>

namespace {

// A button pressed by its access key takes the focus first, as a click does,
// so the field the user leaves sees the focus go before the click runs.
class AccessKeyFocus : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Shortcut)
            static_cast<QWidget *>(watched)->setFocus(Qt::ShortcutFocusReason);
        return false;
    }
};

} // namespace

namespace Look {

namespace {

// Verdana's stand-ins, the widest first: each is as wide as Verdana or
// narrower, so text laid out for Verdana fits.
constexpr const char *sansFamilies[] = {"Verdana", "DejaVu Sans", "Bitstream Vera Sans", "Tahoma",
                                        "Segoe UI", "Arial", "Liberation Sans", "Microsoft Sans Serif"};

} // namespace

QString sansFamily(const QString &wanted, const QStringList &installed)
{
    if (installed.contains(wanted, Qt::CaseInsensitive))
        return wanted;
    for (const char *family : sansFamilies) {
        if (installed.contains(QLatin1String(family), Qt::CaseInsensitive))
            return QString::fromLatin1(family);
    }
    return {};
}

bool isSansStandIn(const QString &family)
{
    return std::any_of(std::begin(sansFamilies), std::end(sansFamilies), [&family](const char *standIn) {
        return family.compare(QLatin1String(standIn), Qt::CaseInsensitive) == 0;
    });
}

const QString &verdanaFamily()
{
    // Where Verdana is missing, its stand-in is looked up once and named
    // directly: asking for the missing family again for every size and
    // weight costs a fresh fallback search each time, at start-up.
    static const QString family = [] {
        const QString installed = sansFamily(QStringLiteral("Verdana"), QFontDatabase::families());
        if (!installed.isEmpty())
            return installed;
        QFont wanted(QStringLiteral("Verdana"));
        wanted.setStyleHint(QFont::SansSerif);
        return QFontInfo(wanted).family();
    }();
    return family;
}

QFont verdana(qreal pointSize, int style)
{
    QFont font(verdanaFamily());
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(pointSize);
    font.setBold(style & Bold);
    font.setUnderline(style & Underline);
    // Letters at fractional positions, so text spaces evenly at fractional
    // scales; fitted to the pixel grid only vertically, which keeps them
    // sharp.
    font.setHintingPreference(QFont::PreferVerticalHinting);
    return font;
}

void setColours(QWidget *widget, const QColor &background, const QColor &text)
{
    QPalette palette = widget->palette();
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
        palette.setColor(role, background);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
    setTextColour(widget, text);
}

void setTextColour(QWidget *widget, const QColor &text)
{
    QPalette palette = widget->palette();
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, text);
    widget->setPalette(palette);
}

void styleButton(QWidget *button, qreal pointSize)
{
    button->installEventFilter(new AccessKeyFocus(button));
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, grey);
    palette.setColor(QPalette::ButtonText, black);
    button->setPalette(palette);
    button->setFont(verdana(pointSize, Bold));
}

namespace {

// The left edge, in twips, of `row` within its container: its own, or right
// to left its mirror image within the container (the client, `clientWidth`
// wide, or the table's row of that name).
int placedLeft(const Placement &row, const Placement *rows, std::size_t count, int clientWidth,
               bool rightToLeft)
{
    if (!rightToLeft)
        return row.left;
    int containerWidth = clientWidth;
    if (row.container) {
        for (std::size_t i = 0; i < count; ++i) {
            if (std::strcmp(rows[i].control, row.container) == 0)
                containerWidth = rows[i].width;
        }
    }
    return containerWidth - row.left - row.width;
}

} // namespace

void applyLayout(QWidget *client, int clientWidth, const Placement *rows, std::size_t count)
{
    const bool rightToLeft = client->isRightToLeft();
    for (std::size_t i = 0; i < count; ++i) {
        const Placement &row = rows[i];
        auto *control = client->findChild<QWidget *>(QLatin1String(row.control));
        if (!control)
            continue;
        QWidget *container = row.container
            ? client->findChild<QWidget *>(QLatin1String(row.container)) : client;
        if (control->parentWidget() != container)
            control->setParent(container); // lands in front of its siblings
        else
            control->raise();
        const int left = placedLeft(row, rows, count, clientWidth, rightToLeft);
        control->setGeometry(pixels(left), pixels(row.top), pixels(row.width), pixels(row.height));
    }
}

void placeAt(QWidget *control, int left, int top)
{
    int x = pixels(left);
    if (control->isRightToLeft() && control->parentWidget())
        x = control->parentWidget()->width() - x - control->width();
    control->move(x, pixels(top));
}

QLabel *addLabel(QWidget *parent, const char *name, const QString &text, const QFont &font, const QColor &colour)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    setTextColour(label, colour);
    return label;
}

QWidget *setUpMainWindow(QMainWindow *window, const char *name, int clientWidth, int clientHeight)
{
    window->setObjectName(QLatin1String(name));
    window->setWindowTitle(windowCaption);
    window->setWindowIcon(programIcon());
    auto *client = new QWidget(window);
    client->setFixedSize(pixels(clientWidth), pixels(clientHeight));
    setColours(client, rose, black);
    window->setCentralWidget(client);
    return client;
}

void fitToText(QWidget *label, int maxWidth)
{
    QFont font = label->font();
    while (label->sizeHint().width() > maxWidth && font.pointSizeF() > 6) {
        font.setPointSizeF(font.pointSizeF() - 0.25);
        label->setFont(font);
    }
    label->resize(label->sizeHint());
}

void fixAndCentre(QWidget *window)
{
    window->adjustSize();
    window->setFixedSize(window->size());
    // Windows draws no sizing border and no maximise box for it then.
    window->setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        window->move(available.center() - window->rect().center());
    }
}

void keepOnScreen(QWidget *window)
{
    const QScreen *screen = window->screen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    QRect frame = window->frameGeometry();
    if (area.contains(frame))
        return;
    if (frame.width() > area.width())
        frame.moveRight(area.right());
    else
        frame.moveLeft(std::clamp(frame.left(), area.left(), area.right() + 1 - frame.width()));
    if (frame.height() > area.height())
        frame.moveTop(area.top());
    else
        frame.moveTop(std::clamp(frame.top(), area.top(), area.bottom() + 1 - frame.height()));
    if (QWindow *handle = window->windowHandle())
        handle->setFramePosition(frame.topLeft());
}

} // namespace Look
