#include "app/Translation.h"

#include "model/Tr.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace lisvert {

namespace {

// Loaded once per language and kept for the program's life, as Qt wants its translators.
QTranslator& ToolkitCatalogue() {
    static QTranslator translator;
    return translator;
}

QTranslator& OwnCatalogue() {
    static QTranslator translator;
    return translator;
}

std::string& Language() {
    static std::string language = "nl";
    return language;
}

std::string TranslateCore(const char* context, const char* text, const char* comment, int n) {
    QString translated = OwnCatalogue().translate(context, text, comment, n);
    return translated.isEmpty() ? std::string(text) : translated.toStdString();
}

} // namespace

void InstallTranslation(const std::string& language) {
    Language() = language;
    QTranslator& toolkit = ToolkitCatalogue();
    QTranslator& own = OwnCatalogue();
    if (QCoreApplication::instance()) {
        QCoreApplication::removeTranslator(&toolkit);
        QCoreApplication::removeTranslator(&own);
    }
    // A load that fails leaves the catalogue empty. Qt's catalogues are Debian's
    // (qt6-translations-l10n); English needs none.
    (void)toolkit.load(QStringLiteral("qtbase_") + QString::fromStdString(language),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    (void)own.load(QStringLiteral(":/i18n/lisvert_") + QString::fromStdString(language));
    SetTranslator(language == "nl" && own.isEmpty() ? nullptr : &TranslateCore);
    SetNumberMarks(language == "en" ? TNumberMarks{',', '.'} : TNumberMarks{});
    if (QCoreApplication::instance()) {
        QCoreApplication::installTranslator(&toolkit);
        QCoreApplication::installTranslator(&own);
    }
}

const std::string& CurrentLanguage() {
    return Language();
}

} // namespace lisvert
