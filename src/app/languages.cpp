#include "languages.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <optional>

// hx_languages of the top CMakeLists.txt, which builds their files in.
const QStringList shippedTranslations = QStringLiteral(HX_LANGUAGES).split(QLatin1Char(','));

namespace {

const QString simplifiedChinese = QStringLiteral("zh_CN");
const QString traditionalChinese = QStringLiteral("zh_TW");

// Used only by the translations: the English line gives the cause alone.
//: after "HXFreeQelvaris: " on the error output (and in a box on Windows) when the program cannot
//: start or go on; %1 is the reason in the toolkit's own English words, such as "could not connect
//: to display :0"
constexpr const char *failureCause = QT_TRANSLATE_NOOP("ToolkitMessageFilter", "HX Qelvaris cannot go on: %1");

// Asked by Qt for the windows' direction. The program's own translation
// answers it, so that a right-to-left language is laid out right to left
// even where Qt's catalogue for it is missing.
//: not shown: "RTL" for a language written right to left (Arabic, Persian, Hebrew), "LTR" for every other
[[maybe_unused]] constexpr const char *layoutDirection = QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");

// "de_DE.UTF-8@euro" -> "de_DE"; "de-AT" -> "de_AT".
QString localeName(QString entry)
{
    entry = entry.section(QLatin1Char('@'), 0, 0).section(QLatin1Char('.'), 0, 0).trimmed();
    return entry.replace(QLatin1Char('-'), QLatin1Char('_'));
}

// The shipped file for one entry, or nothing; English gives an empty string.
std::optional<QString> servedBy(const QString &entry)
{
    const QString name = localeName(entry);
    if (name.isEmpty())
        return std::nullopt;
    const QLocale locale(name);
    const QString language = QLocale::languageToCode(locale.language());
    // QLocale reads what it does not know as the C locale: no language.
    if (locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage || language.isEmpty())
        return std::nullopt;
    if (locale.language() == QLocale::English)
        return QString();
    // QLocale gives zh_TW, zh_HK, zh_MO and zh-Hant the traditional script.
    if (locale.language() == QLocale::Chinese)
        return locale.script() == QLocale::TraditionalHanScript ? traditionalChinese : simplifiedChinese;
    const QString withRegion = language + QLatin1Char('_') + QLocale::territoryToCode(locale.territory());
    if (shippedTranslations.contains(withRegion))
        return withRegion;
    // Each language is shipped once: "de" for de_AT, "pt_BR" for pt_PT.
    for (const QString &shipped : shippedTranslations) {
        if (shipped.section(QLatin1Char('_'), 0, 0) == language)
            return shipped;
    }
    return std::nullopt;
}

} // namespace

QString qtTranslationsFolder()
{
#ifdef Q_OS_WIN
    // Shipped beside the program.
    return QCoreApplication::applicationDirPath() + QStringLiteral("/translations");
#else
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#endif
}

QString translationFor(const QStringList &preferences)
{
    for (const QString &entry : preferences) {
        if (const std::optional<QString> served = servedBy(entry))
            return *served;
    }
    return {};
}

QLocale numberLocaleFor(const QStringList &preferences, const QLocale &regional)
{
    for (const QString &entry : preferences) {
        const std::optional<QString> served = servedBy(entry);
        if (!served)
            continue;
        if (served->isEmpty())
            break;
        const QLocale language(localeName(entry));
        // The regional settings' region says which digits the user writes,
        // where they are for the same language (ar_MA's, whatever the entry's
        // region); the digits are those the locale data gives that region,
        // not a system's native-digit setting that its software leaves unused
        // (Thai).
        return regional.language() == language.language() ? QLocale(regional.name()) : language;
    }
    return QLocale::c();
}

QString installTranslations(const QStringList &preferences, const QString &ownFiles, const QString &qtFolder,
                            const QLocale &regional)
{
    QLocale::setDefault(QLocale::c());
    const QString suffix = translationFor(preferences);
    if (suffix.isEmpty())
        return {};
    auto *own = new QTranslator(QCoreApplication::instance());
    // An empty file is no translation yet: Qt's words would be the only
    // ones in the language.
    if (!own->load(ownFiles + suffix + QStringLiteral(".qm")) || own->isEmpty()) {
        delete own;
        return {};
    }
    QLocale::setDefault(numberLocaleFor(preferences, regional));
    QCoreApplication::installTranslator(own);
    const QString qtFile = QStringLiteral("qtbase_") + suffix + QStringLiteral(".qm");
    // The last installed is asked first: our own words for what Qt lacks.
    for (const QString &folder : {qtFolder, QFileInfo(ownFiles).path()}) {
        auto *qt = new QTranslator(QCoreApplication::instance());
        if (qt->load(qtFile, folder))
            QCoreApplication::installTranslator(qt);
        else
            delete qt;
    }
    return suffix;
}

QString failureCauseWording(const QStringList &preferences, const QString &ownFiles)
{
    const QString suffix = translationFor(preferences);
    QTranslator translator;
    if (suffix.isEmpty() || !translator.load(ownFiles + suffix + QStringLiteral(".qm")))
        return {};
    const QString wording = translator.translate("ToolkitMessageFilter", failureCause);
    return wording.contains(QLatin1String("%1")) ? wording : QString();
}

QString failureCauseWording()
{
    return failureCauseWording(userLanguages(), QStringLiteral(":/i18n/qelvaris_"));
}

QString installTranslations()
{
    return installTranslations(userLanguages(), QStringLiteral(":/i18n/qelvaris_"), qtTranslationsFolder(),
                               QLocale::system());
}
