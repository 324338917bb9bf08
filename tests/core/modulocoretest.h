#pragma once

#include "tdbkuvofixture.h"

#include "platform/i18n/languagemanager.h"
#include "platform/i18n/languages.h"

#include <memory>

namespace kuvo::test {

// A core test with one more of the core's data modules, created after the core data module as
// at start-up; the interface language is Castellano again after each test.
template <class Modulo>
class ModuloCoreTest : public CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        modulo = std::make_unique<Modulo>();
    }
    void TearDown() override
    {
        i18n::LanguageManager::instance().setLanguage(i18n::Castellano);
        modulo.reset();
        CoreTest::TearDown();
    }

    std::unique_ptr<Modulo> modulo;
};

} // namespace kuvo::test
