/*
 * Loads one page that shows the theme's widgets together, and uses it in two ways. One test works
 * the widgets by pointer and keyboard, opens a popup and a message over the page, and takes a
 * snapshot of each stage. The other lets the page come to rest and checks that the scene's
 * revision then stands still. Both find widgets by the names and texts in the markup, so a changed
 * text there can break a lookup below.
 */
#include "platform/layout/Theme.h"

#include "platform/widgets/InputField.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Toggle.h"
#include "support/RuntimeTest.h"
#include "support/Snapshot.h"
#include "support/ui/Ui.h"
#include "ui/windows/MessagePanel.h"
#include "ui/windows/Windows.h"

namespace zelto {
namespace {

// The page is open from the start, while the popup waits for OpenModal. The message panel is
// included because ShowFailure needs its window in the loaded scene. Some pieces have no name of
// their own and are found by their element, such as the Spinner.
constexpr std::string_view kSampler = R"xml(
<Page window="Sampler" title="Sampler" glow="true" open="true" gap="24">
  <IconButton slot="action" icon="help_outline"/>
  <Tabs><Tab text="Everyone" on="true"/><Tab text="Following"/></Tabs>
  <Row gap="24">
    <Pill art="icons/token" literal="84 / 120"/><Pill style="prize" literal="$250 in prizes"/>
    <Pill style="glass" icon="schedule" literal="2 d"/><Space/><Spinner size="72"/>
  </Row>
  <Card>
    <Label style="overline" literal="Stage 2"/>
    <Label style="subheading" literal="Brick Storm"/>
    <Progress amount="0.6"/>
    <Row gap="24">
      <Button style="second small" literal="Practice" grow="2"/><Button style="small" literal="Compete" grow="3"/>
      <IconButton style="second" icon="leaderboard"/>
    </Row>
  </Card>
  <Scroll gap="18">
    <ListRow>
      <Image fill="error" radius="full" size="96"/>
      <Label style="player" literal="A name of thirty letters or even more" grow="1"/>
      <Pill style="prize" literal="$100"/><Label style="subheading" literal="2,410"/>
    </ListRow>
    <Grid columns="3" gap="24">
      <Card textAlign="center"><Art sprite="icons/gem" height="144"/><Label style="strong" literal="Gems"/></Card>
      <Card textAlign="center"><Art sprite="icons/life" height="144"/><Label style="strong" literal="Lives"/></Card>
      <Card textAlign="center"><Art sprite="icons/box" height="144"/><Label style="strong" literal="Boxes"/></Card>
    </Grid>
  </Scroll>
  <Row gap="24"><Switch name="Sound"/><Checkbox text="Agree"/><Slider name="Volume" grow="1"/></Row>
  <Row gap="24">
    <MaskedInput mask="___ ____" prefix="+1 " allowNotReplaceableCharacters="true" grow="1"/>
    <Input name="Name" placeholder="Name" grow="1"/>
  </Row>
  <Row gap="24">
    <Button literal="Closed" interactable="false" grow="1"/><Button icon="play_arrow" literal="Play" grow="1"/>
  </Row>
</Page>
<Include file="windows/common/MessagePanel"/>
<Popup window="Question" title="Buy this box?" art="icons/box" close="Close(1)">
  <Label style="body" literal="Prizes, tokens and tickets inside. A second line of text follows."/>
  <ParticleSystem slot="over" y="360" preset="Particles/Windows/Sparkles"/>
  <Button art="icons/ticket" literal="500"/>
  <Button style="quiet" literal="Not now" click="Close(0)"/>
</Popup>)xml";

struct ThemeTest : RuntimeTest {
    Ui ui{*this};
};

TEST_F(ThemeTest, EveryPieceWorksUnderThePointer) {
    ui.Load(kSampler);
    ui.Tap("Following");
    // The lookup by text lands inside the tab, so the toggle is sought upwards from there. This
    // tab starts on, and choosing the other one must turn it off.
    EXPECT_FALSE(ui.Get("Everyone").GetComponentInParent<Toggle>()->IsOn());
    ui.Tap("Sound");
    EXPECT_TRUE(ui.Get<Toggle>("Sound").IsOn());
    ui.Tap("Volume");
    // A tap lands in the middle of the slider, hence a value of one half.
    EXPECT_NEAR(ui.Get<Slider>("Volume").Value(), 0.5f, 0.01f);
    ui.Type("Name", "Nova");
    EXPECT_EQ(ui.Get<InputField>("Name").Text(), "Nova");
    EXPECT_FALSE(ui.CanTap("Closed"));
    Snapshot("ThemeSampler");

    Windows::OpenModal("Question");
    ui.Settle();
    // The page's button is still there under the modal popup but must not take taps until the
    // popup has closed.
    EXPECT_FALSE(ui.CanTap("Play"));
    Snapshot("ThemePopup");
    ui.Tap("Not now");
    ui.Settle();
    EXPECT_TRUE(ui.CanTap("Play"));

    MessagePanel::ShowFailure("dsc_no_connection");
    ui.Settle();
    Snapshot("MessagePanel");
}

TEST_F(ThemeTest, AnUnchangedScreenIsNotDrawnAgain) {
    ui.Load(kSampler);
    // A turning spinner would change the scene in each frame and hide what is tested here.
    ui.Get("Spinner").SetActive(false);
    ui.Drag("Gems", {0, 200});
    // Gives the list time to stop moving after the drag, since the revision is read right after
    // this.
    RunFor(3);
    const auto revision = Scene::Revision();
    RunFrames(5);
    EXPECT_EQ(Scene::Revision(), revision);
}

}  // namespace
}  // namespace zelto
