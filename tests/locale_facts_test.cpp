// SPDX-License-Identifier: GPL-3.0-or-later
// The locale table, looked up without Qt, against Qt's own reading of the
// same names and of the same environment: a name the lookup reads another
// way than Qt, or a table made from other data, gives the programs other
// separators or paper than the window had when it asked Qt.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QLocale>
#include <cstdlib>
#include <string>
#include <vector>

#include "regional/qt_locale_facts.h"
#include "regional/system_number_format.h"

namespace {

using quelmar::FindLocaleFacts;
using quelmar::LocaleFacts;

std::string Describe(const LocaleFacts& f) {
  return std::string("decimal ") + f.format.decimalSeparator + ", thousands " +
         f.format.thousandsSeparator + (f.letterPaper ? ", Letter" : ", A4") +
         (f.decimalText.empty() ? "" : ", written " + f.decimalText);
}

void ExpectAsQt(const std::string& name) {
  const LocaleFacts qt = QtLocaleFacts(QLocale(QString::fromStdString(name)));
  const LocaleFacts ours = FindLocaleFacts(name);
  EXPECT_EQ(ours, qt) << '"' << name << "\": " << Describe(ours) << " instead of Qt's "
                      << Describe(qt);
}

// Every locale Qt has, in the forms a system sets: Qt's name, its BCP 47
// name, with a codeset and a modifier, in other case, with '-'.
TEST(LocaleTable, EveryQtLocaleInEveryFormReadsAsQt) {
  const QList<QLocale> all =
      QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
  ASSERT_GT(all.size(), 300);
  for (const QLocale& locale : all) {
    const std::string name = locale.name().toStdString();
    for (const std::string& form :
         {name, locale.bcp47Name().toStdString(), name + ".UTF-8", name + ".ISO-8859-1@euro",
          name + "@latin", QString::fromStdString(name).toLower().toStdString(),
          QString::fromStdString(name).replace(u'_', u'-').toStdString()})
      ExpectAsQt(form);
  }
}

// Names of odd shapes, each as Qt reads it.
TEST(LocaleTable, OddNamesReadAsQt) {
  // clang-format off
  const char* names[] = {
      "",              // nothing set: the C locale
      "C", "POSIX", "C.UTF-8",  // the C locale by its names
      "xx", "xx_YY",   // a language Qt does not know: the C locale
      "_DE",           // no language
      "de_XX",         // a territory that does not exist: the language's own
      "de_US",         // a territory without that language: the language's own
      "de__AT",        // an empty part ends the name: German of Germany
      "de_x_AT",       // so does a part of no known shape
      "de_AT_x",       // after the territory, anything is left out
      "DE_at",         // case does not count
      "deu_AT", "ger_AT",  // three-letter codes of the language
      "sr_Latn_RS", "sr_Cyrl_RS", "sr_RS@latin",  // a language with two scripts
      "de_Cyrl_DE",    // a script the language is not written in
      "pa_PK", "pa_Arab_PK", "pa",  // the territory chooses the script
      "en", "en_GB", "en_US", "es_US",  // Letter in the United States only
      "Metric",        // a measurement name, not a locale
  };
  // clang-format on
  for (const char* name : names) ExpectAsQt(name);
}

struct EnvCase {
  const char* name;
  std::vector<std::pair<const char*, const char*>> env;  // set in a fresh process
  char decimal;
  bool letter;
};

// The environment variables that rule, as Qt reads them: the separators
// and the paper each by their own category, LC_ALL over both, LANG below
// both, an empty variable as unset. Each case in a child process, since Qt
// reads the system locale once.
TEST(LocaleTable, EnvironmentChoosesAsQtDoes) {
  // clang-format off
  const EnvCase cases[] = {
      {"nothing set: C", {}, '.', false},
      {"LANG alone", {{"LANG", "de_DE.UTF-8"}}, ',', false},
      {"LC_NUMERIC over LANG, the paper from LANG", {{"LANG", "en_US.UTF-8"}, {"LC_NUMERIC", "de_DE.UTF-8"}}, ',', true},
      {"LC_MEASUREMENT over LANG, the separators from LANG", {{"LANG", "en_US.UTF-8"}, {"LC_MEASUREMENT", "de_DE.UTF-8"}}, '.', false},
      {"LC_ALL over both", {{"LANG", "de_DE.UTF-8"}, {"LC_NUMERIC", "de_DE.UTF-8"}, {"LC_MEASUREMENT", "de_DE.UTF-8"}, {"LC_ALL", "en_US.UTF-8"}}, '.', true},
      {"an empty LC_ALL is unset", {{"LC_ALL", ""}, {"LC_NUMERIC", "fr_FR.UTF-8"}}, ',', false},
      {"an empty LANG is unset", {{"LANG", ""}}, '.', false},
      {"imperial units, but A4: Britain", {{"LANG", "en_GB.UTF-8"}}, '.', false},
  };
  // clang-format on
  for (const EnvCase& c : cases) {
    const pid_t pid = fork();
    if (pid == 0) {
      for (const char* v : {"LC_ALL", "LC_NUMERIC", "LC_MEASUREMENT", "LANG"}) unsetenv(v);
      for (const auto& [variable, value] : c.env) setenv(variable, value, 1);
      const LocaleFacts ours{SystemNumberFormat(), LetterPaperForLocale(), LocaleDecimalText()};
      const LocaleFacts qt = QtLocaleFacts(QLocale::system());
      const bool expected =
          ours.format.decimalSeparator == c.decimal && ours.letterPaper == c.letter;
      _exit(ours == qt ? (expected ? 0 : 2) : 1);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << c.name;
    EXPECT_NE(WEXITSTATUS(status), 1) << c.name << ": not what Qt reads";
    EXPECT_NE(WEXITSTATUS(status), 2) << c.name << ": Qt and the lookup agree, not as expected";
  }
}

}  // namespace
