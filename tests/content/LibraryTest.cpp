/*
 * Checks the built-in sounds, fonts, materials and icons, and the parsing of the builder's own
 * lists. Most tests ask the managers for what the shipped asset folders hold; one swaps in a
 * changed copy of two folders to show that the lists follow the files. The icons are compared as
 * one picture, so their order in the list matters.
 */
#include "content/library/AudioManager.h"
#include "content/library/FontManager.h"
#include "content/library/LibraryData.h"
#include "content/library/MaterialManager.h"
#include "content/library/ResourceManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Files.h"
#include "platform/core/Folders.h"
#include "platform/core/Resources.h"
#include "platform/core/Services.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/SpriteRenderer.h"
#include "support/RuntimeTest.h"
#include "support/Snapshot.h"

namespace zelto {
namespace {

using namespace ZeltoBuilder;
using LibraryTest = RuntimeTest;
using testing::ElementsAre;

TEST_F(LibraryTest, NamesAreExactAndListsEndInNone) {
    const auto& sounds = AudioManager::I();
    // The list of names has one entry more than the sounds, for "None", which is a choice in the
    // list but finds no sound.
    EXPECT_EQ(sounds.SoundNames().size(), sounds.Sounds().size() + 1);
    EXPECT_EQ(sounds.SoundNames().back(), "None");
    EXPECT_EQ(sounds.GetSoundByName("pop"), ResourceManager::GetSfx("pop"));
    EXPECT_FALSE(sounds.GetSoundByName("Pop") || sounds.GetSoundByName("None"));

    EXPECT_EQ(MaterialManager::I().MaterialNames().back(), "None");
    EXPECT_TRUE(MaterialManager::I().GetMaterialByName("Ice"));
    EXPECT_FALSE(MaterialManager::I().GetMaterialByName("ice"));
    EXPECT_FALSE(FontManager::I().newfonts.empty());
    EXPECT_TRUE(FontManager::I().defaultButton);
}

TEST_F(LibraryTest, FontsAndMaterialsAreTheFilesOfTheirFolders) {
    const std::filesystem::path assets = Service<Folders>().data / "assets";
    for (const char* library : {"Fonts", "PhysicsMaterials"}) {
        std::filesystem::create_directories(assets / library);
        // A plain copy of a folder takes the files directly in it. Working on a copy lets the test
        // add files without touching the shipped ones.
        std::filesystem::copy(Service<Folders>().assets / library, assets / library);
    }
    Files::WriteText(assets / "PhysicsMaterials/Slime.json", R"({"friction": 2, "bounciness": 0.5})");
    Files::WriteText(assets / "Fonts/5 Mono.json", R"({"name": "Mono", "family": "Noto Sans Mono", "weight": 500})");
    // Has to come before the managers below are asked for, since they must list the copied
    // folders.
    Provide(std::make_unique<Resources>(assets));

    const MaterialManager& materials = MaterialManager::I();
    EXPECT_THAT(materials.MaterialNames(), ElementsAre("Bouncy", "Ice", "Metal", "Rubber", "Slime", "Wood", "None"));
    // The file has no name field, so the material is called after the file.
    EXPECT_EQ(materials.GetMaterialByName("Slime"), (PhysicsMaterial{"Slime", 2, 0.5f}));
    EXPECT_EQ(materials.GetMaterialByName("Rubber"), (PhysicsMaterial{"Rubber", 1, 0.6f}));
    const FontManager& fonts = FontManager::I();
    // "Mono" comes last although its name sorts before "Noto Serif": the order is not by name, and
    // the new file begins with the highest digit. The name shown comes from the file's content.
    EXPECT_THAT(fonts.newfontsNames,
                ElementsAre("Inter Display ExtraBold", "Inter Bold", "Inter", "Noto Serif", "Mono"));
    EXPECT_EQ(fonts.newfonts.front(), (Font{"Inter Display", Font::kExtraBold}));
    EXPECT_EQ(fonts.newfonts.back(), (Font{"Noto Sans Mono", Font::kMedium}));
}

TEST_F(LibraryTest, EveryEditorSoundExists) {
    auto& source = *AudioManager::I().GetComponent<AudioSource>();
    for (int index = 1; index <= 21; ++index) {
        // Without the stop, a sound still playing from the previous index would hide a missing
        // one.
        source.Stop();
        AudioManager::I().PlaySound(index);
        EXPECT_TRUE(source.IsPlaying()) << index;
    }
}

TEST_F(LibraryTest, EffectsAreShortAudibleAndEndInSilence) {
    for (const AudioClipPtr& clip : AudioManager::I().Sounds()) {
        const std::vector<float>& samples = clip->GetWaveform()->samples;
        // The checks below take the maximum and the last element, which an empty list does not
        // have.
        ASSERT_FALSE(samples.empty()) << clip->Name();
        EXPECT_LT(clip->Length(), 1.5) << clip->Name();
        // The highest sample must be loud enough to hear and still leave room below full scale.
        EXPECT_THAT(std::ranges::max(samples), testing::AllOf(testing::Gt(0.1), testing::Lt(0.9))) << clip->Name();
        // A last sample far from zero would be heard as a click.
        EXPECT_NEAR(samples.back(), 0, 0.01) << clip->Name();
    }
}

TEST_F(LibraryTest, EveryCurrencyAndTierHasItsIcon) {
    // These two, 14 currency icons and 11 prize icons make 27. A new one belongs at the end, as an
    // earlier place would move all that follow in the snapshot.
    std::vector<SpritePtr> icons = {Sprite::Load("Placeholder/Placeholder"), Sprite::Load("Sprites/DefaultButton")};
    for (const char* code :
         {"hard_currency_1", "hard_currency_2", "soft_currency_1", "soft_currency_2", "item_1", "cash", "box_1",
          "box_2", "box_3", "coll_common", "coll_rare", "coll_epic", "coll_legendary", "unlock_stage"}) {
        icons.push_back(ResourceManager::GetArcadeCurrencySprite(code));
    }
    for (const char* kind : {"-box-black", "-box-purple", "-box-gold", "", "-gems", "-coins", "-tickets", "-gems-coins",
                             "-gems-tickets", "-coins-tickets", "-gems-coins-tickets"}) {
        icons.push_back(ResourceManager::GetTierPrizeIconSprite(std::string("prize") + kind));
    }
    Node::Create("Camera").AddComponent<Camera>().SetBackground(Color::Hex(0x221E45));
    for (int index = 0; index < std::ssize(icons); ++index) {
        ASSERT_TRUE(icons[index]) << index;
        Node& node = Node::Create("Icon");
        // Four columns centred on x = 0, with rows going down from y = 3 by whole-number division.
        // Icon 26 is in column 2 of row 6, at (0.5, -3) before scaling and (0.69, -4.14) after.
        node.SetPosition(Vec3(index % 4 - 1.5f, 3 - index / 4, 0) * 1.38f);
        node.AddComponent<SpriteRenderer>().SetSprite(icons[index]);
    }
    Snapshot("BuiltInIcons");
}

TEST_F(LibraryTest, BuilderListsAreRead) {
    const auto elements = LibraryDataCommon::CreateAll<LibraryDataUIElement>(
        R"({"guielements": [{"icon_filename": "b.png", "behaviors": [{"name": "WButtonBehavior"}]}, {}]})");
    // The empty object counts as an element too.
    ASSERT_EQ(elements.size(), 2u);
    // The icon's file name loses its extension and gets the folder in front.
    EXPECT_EQ(Json::Parse(elements[0].ToJSONString())["iconUrl"].AsString(), "Textures Imported/b");
    EXPECT_EQ(elements[0].className, "WButtonBehavior");
    // The payload is itself JSON text holding a list, and the address is taken from the entry in
    // it.
    EXPECT_EQ(LibraryDataSprite(Json::Object({{"payload", R"([{"texture_url": "u"}])"}})).textureUrl, "u");
}

}  // namespace
}  // namespace zelto
