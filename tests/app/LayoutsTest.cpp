/*
 * Builds the layouts of three folders and then looks up the string keys they used in five
 * languages. Building fills both sets that the fixture holds: files with the layouts taken in, and
 * keys through the registry's translate hook. The languages must therefore come after the folders,
 * or there would be no keys to check.
 */
#include <set>

#include "app/flow/AppComponents.h"
#include "foundation/Localization.h"
#include "platform/layout/ComponentRegistry.h"
#include "platform/layout/LayoutFiles.h"
#include "platform/widgets/Label.h"
#include "support/RuntimeTest.h"

namespace zelto {
namespace {

class LayoutsTest : public RuntimeTest {
protected:
    LayoutsTest() {
        RegisterAppComponents();
        // Notes the key and gives it back untranslated, so building needs no string table.
        Service<ComponentRegistry>().translate = [this](std::string_view key) { return *keys.emplace(key).first; };
    }

    /// Builds the layouts of a folder that no earlier one took in, each as `load` makes it.
    void CheckFolder(std::string_view folder, Template (*load)(const std::string& path)) {
        for (const std::string& path : ListLayoutFiles(folder)) {
            if (files.contains("assets/layouts/" + path + ".xml")) continue;
            // A layout that throws becomes a failure of its own and the loop goes on, so one run
            // reports all the broken ones.
            try {
                CheckGlyphs(load(path).InstantiateForCheck(files), path);
            } catch (const std::exception& fault) {
                ADD_FAILURE() << fault.what();
            }
        }
    }

    static void CheckGlyphs(Node& root, const std::string& path) {
        for (const Label* label : root.GetComponentsInChildren<Label>(Search::IncludeInactive)) {
            // Text in other fonts is ordinary writing, and an empty icon label has no glyph to
            // check.
            if (label->Style().font.family != Font::Icons().family || label->Text().empty()) continue;
            EXPECT_TRUE(IsIconName(label->Text())) << path << ": unknown glyph " << label->Text();
        }
    }

    std::set<std::string> files, keys;
};

TEST_F(LayoutsTest, AllBuildAndUseKnownStringKeys) {
    const auto asItIs = [](const std::string& path) { return Template::Load(path); };
    CheckFolder("scenes", asItIs);
    CheckFolder("templates", asItIs);
    // Windows come last, so those that a scene or template has included are skipped. The rest are
    // built inside a Screen root.
    CheckFolder("windows", [](const std::string& path) {
        return Template::FromXml(fmt::format(R"(<Screen><Include file="{}"/></Screen>)", path));
    });

    for (const char* language : {"en", "fr", "ru", "sp", "pt"}) {
        Localization::I().LoadLocalization(language);
        for (const std::string& key : keys) {
            // A missing string shows itself by the key coming back, so a translation that equals
            // its key would fail as well.
            EXPECT_NE(Localization::GetString(key), key) << "is not in the string table of " << language;
        }
    }
}

}  // namespace
}  // namespace zelto
