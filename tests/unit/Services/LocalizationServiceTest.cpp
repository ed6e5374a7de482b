// The language stand-in: English until a choice is recorded, the recorded
// choice at the first question, a language without a table refused.

#include <gtest/gtest.h>

#include "Platform/Core/Log.h"
#include "Platform/Services/LocalizationService.h"
#include "Platform/Services/PreferenceStore.h"

namespace {

using namespace Platform;

class LocalizationServiceTest : public ::testing::Test {
protected:
    LocalizationServiceTest() : preferences(log) { log.SetEcho(false); }
    Log log;
    PreferenceStore preferences;
};

TEST_F(LocalizationServiceTest, EnglishUntilAChoiceIsRecordedThenTheRecordedChoice) {
    EXPECT_EQ(LocalizationService(preferences, log).CurrentLanguage(), LanguageCode::EN);
    LocalizationService service(preferences, log);
    ASSERT_TRUE(service.SwitchLanguage("FA"));
    EXPECT_EQ(service.CurrentLanguage(), LanguageCode::FA);
    EXPECT_EQ(preferences.GetString(LocalizationService::LanguageKey), "FA");
    EXPECT_EQ(LocalizationService(preferences, log).CurrentLanguage(), LanguageCode::FA) << "the next start";
}

TEST_F(LocalizationServiceTest, ALanguageWithoutATableIsRefusedAndABadRecordFallsBackToEnglish) {
    LocalizationService service(preferences, log);
    EXPECT_FALSE(service.SwitchLanguage("DE"));
    EXPECT_EQ(log.ErrorCount(), 1u);
    EXPECT_EQ(service.CurrentLanguage(), LanguageCode::EN);
    preferences.SetString(LocalizationService::LanguageKey, "xx");
    EXPECT_EQ(LocalizationService(preferences, log).CurrentLanguage(), LanguageCode::EN);
}

TEST_F(LocalizationServiceTest, TextsByIdInTheLanguageInForceAndAMarkerForAMissingId) {
    LocalizationService service(preferences, log);
    EXPECT_EQ(service.GetText("LANGUAGE_ALLIGNMENT"), "LTR");
    service.SwitchLanguage(LanguageCode::FA);
    EXPECT_EQ(service.GetText("LANGUAGE_ALLIGNMENT"), "RTL");
    EXPECT_NE(service.GetText("NO_SUCH_TEXT").find("NO_SUCH_TEXT"), std::string::npos);
}

}  // namespace
