#pragma once

#include <string_view>

#include "platform/layout/Fields.h"

namespace zelto {

class Image;
class Label;

/// The strip with the player's level, tokens, tickets and backpack, 168 units high. It is hidden until a window that
/// leaves room for it calls `ShowAbove`; whatever opens later covers it.
///
/// The values shown are its own: reward effects count them up, and each change of the player state reloads them.
class TopBar final : public Component {
public:
    static void Describe(Fields<TopBar>& layout);
    /// The scene's bar, shown or not. It tests false in a scene that has none.
    static Ref<TopBar> Find();
    /// Shows the scene's bar, if it has one, directly above that window.
    static void ShowAbove(Node& window);
    /// Shows it above a window that rewards fly from. `Lower` has to follow when that window has closed, or the bar
    /// would cover whatever was opened before it.
    static void LiftAbove(Node& window);
    /// Puts it back above the window of the last `ShowAbove`.
    static void Lower();
    static void Hide();
    /// Also closes the backpack, which the player may have opened from the bar while the entry was being paid.
    static void HideForRun();

    int Level() const { return level; }
    void SetLevel(int value);
    /// From 0 to 1.
    float LevelProgress() const;
    void SetLevelProgress(float value);
    int Tokens() const { return tokensCount; }
    void SetTokens(int value);
    int Tickets() const { return ticketsCount; }
    void SetTickets(int value);
    /// Reloads all four from the player state.
    void UpdateUserValues();

    Vec3 WorldLvlPosition() const;
    Vec3 WorldTokensPosition() const;
    Vec3 WorldTicketsPosition() const;
    /// For experience, tokens and tickets; zero for any other code.
    Vec3 GetCurrencyWorldPosition(std::string_view currency) const;
    /// Only tokens and tickets have a value; for any other code it is set to 0.
    bool TryGetValueByCurrencyName(std::string_view currency, int& value) const;
    /// Changes only what is shown.
    void ForceSetValueByCurrencyName(std::string_view currency, int count);

    /// Keeps the values shown through the next enabling. Disabling the bar clears it.
    bool noUpdateOnEnable = false;

private:
    void OnEnable() override;
    void OnDisable() override;

    void PlaceAbove(const Node& window);
    void OnNewPrizeCountChanged();
    /// Until the collector's reward is ready.
    Routine CountDownToCollector();

    void OnButtonGetMoreClicked();
    void OnButtonXPClicked();
    void OnButtonBackpackClicked();

    Ref<Label> newPrizeCountText, lvlText, tokensText, ticketsText, timerValue;
    Ref<Image> lvlProgressBarImage, tokensImage, ticketsImage;
    /// Holds the icons that fly to it from a window which closes before they land.
    Ref<Node> flights;
    /// The window that leaves room for it.
    Ref<Node> host;
    int level = 0, tokensCount = 0, ticketsCount = 0;
};

}  // namespace zelto
