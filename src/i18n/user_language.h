#pragma once

#include "i18n/locale_codes.h"

#include <QtGlobal>

#include <string>
#include <vector>

QT_BEGIN_NAMESPACE
class QLocale;
QT_END_NAMESPACE

namespace i18n {

// The user's language and language_COUNTRY codes; only letters and "_" ever come out.
LocaleCodes ReadLocaleCodes();
// The same from a Qt locale (ISO language and territory codes); what ReadLocaleCodes uses where
// the language is not taken from the environment.
LocaleCodes LocaleCodesFromQLocale(const QLocale& locale);

// ChooseTranslationPatterns (i18n/languages_folder.h) for this process: the folder of its
// executable (QCoreApplication::applicationDirPath, so an application object must exist).
std::vector<std::string> TranslationPatternsForThisProcess();

} // namespace i18n
