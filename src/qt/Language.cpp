#include "qt/Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <array>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "texts/Lookup.h"

namespace zarvane::qt {

namespace {

// Each translation says which way its language is written, "LTR" or "RTL", as Qt's own do; lupdate
// takes this marker into every file.
constexpr const char* kLayoutDirection = QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");

// Where the build puts the compiled translations among the program's resources.
const QString kTranslations = QStringLiteral(":/i18n");

// The translators installed now: the game's and Qt's own.
std::unique_ptr<QTranslator> gameTranslator;
std::unique_ptr<QTranslator> qtTranslator;

// The catalogue keeps the views a lookup returns for the rest of the program, so
// each translated template is made once and kept here. The key is the pair of
// literals' addresses: the same English in two sections may read otherwise.
std::mutex keptTextsMutex;
std::map<std::pair<const char*, const char*>, std::string> keptTexts;

std::string_view Translated(const char* context, const char* source) {
  const std::lock_guard lock(keptTextsMutex);
  const auto key = std::make_pair(context, source);
  auto found = keptTexts.find(key);
  if (found == keptTexts.end()) {
    const QString text = QCoreApplication::translate(context, source);
    found = keptTexts.emplace(key, text.toStdString()).first;
  }
  return found->second;
}

// The locale's digits on the screen; ASCII ones are left as they are.
std::array<std::string, 10> screenDigits;

void UseDigitsOf(const QLocale& locale) {
  bool ascii = true;
  for (int d = 0; d < 10; ++d) {
    screenDigits[static_cast<std::size_t>(d)] = locale.toString(d).toStdString();
    if (screenDigits[static_cast<std::size_t>(d)] != std::string(1, static_cast<char>('0' + d))) ascii = false;
  }
  text::SetDigits(ascii ? nullptr : screenDigits.data());
}

void RemoveTranslators() {
  if (gameTranslator) QCoreApplication::removeTranslator(gameTranslator.get());
  if (qtTranslator) QCoreApplication::removeTranslator(qtTranslator.get());
  gameTranslator.reset();
  qtTranslator.reset();
  const std::lock_guard lock(keptTextsMutex);
  // Views handed out stay valid: the old texts are kept, only no longer found.
  static std::vector<std::map<std::pair<const char*, const char*>, std::string>> retired;
  retired.push_back(std::move(keptTexts));
  keptTexts.clear();
}

}  // namespace

QStringList AvailableTranslations() {
  QStringList names;
  for (const QString& file : QDir(kTranslations).entryList({QStringLiteral("zarvane_*.qm")}, QDir::Files, QDir::Name)) {
    names << file.mid(8, file.size() - 8 - 3);
  }
  return names;
}

QString ChooseTranslation(const QStringList& uiLanguages, const QStringList& available) {
  for (QString wanted : uiLanguages) {
    wanted.replace(u'-', u'_');
    const QString language = wanted.section(u'_', 0, 0);
    // English is the game's own: the texts as written.
    if (language == QLatin1String("en") || language == QLatin1String("C") || language.isEmpty()) return {};
    if (available.contains(wanted)) return wanted;
    // "es_MX" with "es_MX@euro"'s variant and script dropped, then the language alone.
    const QString country = wanted.section(u'@', 0, 0).section(u'.', 0, 0);
    if (available.contains(country)) return country;
    if (available.contains(language)) return language;
    for (const QString& name : available) {
      if (name.section(u'_', 0, 0) == language) return name;
    }
  }
  return {};
}

bool UseLanguage(const QString& translation) {
  if (translation.isEmpty()) {
    RemoveTranslators();
    text::SetLookup(nullptr);
    text::SetDigits(nullptr);
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    return true;
  }
  auto game = std::make_unique<QTranslator>();
  if (!game->load(QStringLiteral("zarvane_") + translation, kTranslations)) return false;
  RemoveTranslators();
  gameTranslator = std::move(game);
  QCoreApplication::installTranslator(gameTranslator.get());
  // Qt's standard buttons and file dialog, when the system has Qt's translations.
  auto own = std::make_unique<QTranslator>();
  if (own->load(QStringLiteral("qtbase_") + translation, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    qtTranslator = std::move(own);
    QCoreApplication::installTranslator(qtTranslator.get());
  }
  text::SetLookup(Translated);
  const QLocale locale(translation);
  UseDigitsOf(locale);
  // Set outright, as the translation says, else as the locale writes; Qt's own reading of the
  // marker waits for the first event loop.
  const QString said = gameTranslator->translate("QGuiApplication", kLayoutDirection);
  const Qt::LayoutDirection direction = said == QLatin1String("RTL")   ? Qt::RightToLeft
                                        : said == QLatin1String("LTR") ? Qt::LeftToRight
                                                                       : locale.textDirection();
  QGuiApplication::setLayoutDirection(direction);
  return true;
}

QString InWritingDirection(const QString& sentence) {
  if (!QGuiApplication::isRightToLeft() || sentence.isEmpty()) return sentence;
  return QChar(0x200F) + sentence;
}

void UseDesktopLanguage() { UseLanguage(ChooseTranslation(QLocale::system().uiLanguages(), AvailableTranslations())); }

}  // namespace zarvane::qt
