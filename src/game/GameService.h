#pragma once

#include <string>

#include "core/PlayState.h"
#include "core/SingletonMonoBehaviour.h"
#include "platform/core/Ref.h"
#include "save/DateTime.h"

class GrowModel;
class DialogManager;
class PointModel;
namespace Pelk {
class TickerManager;
}

// The game's entry: the boot sequence, the death check, the quit dialog. The play and layout
// states are its own by name (GameService::STATE, GameService::changeState).
class GameService : public SingletonMonoBehaviour<GameService>, public PlayState {
public:
    static bool is_escape_clickable();

    bool isLangJa = true;
    platform::Ref<GrowModel> growModel;
    platform::Ref<DialogManager> dialogManager;
    platform::Ref<Pelk::TickerManager> tickerManager;
    platform::Ref<PointModel> pointModel;

    void awake() override;
    void start() override;
    void update() override;
    void onApplicationPause(bool paused) override;

    void appQuit();
    void quit();
    void onGrow(const platform::Notification& n);
    // The listener of reward-video network F's event texts.
    void onNetFEventReceived(const std::string& ev);

private:
    struct Statics {
        bool is_escape_clickable = false;
    };
    static Statics& statics();

    // Where the boot-time service hooks plug in: analytics before the boot, advertising and
    // push registration after "onBoot", the death event, and the reminders on pause.
    void _hookBeforeBoot();
    void _hookAfterBoot();
    void _hookOnDie();
    void _hookOnPause();
    // Coming back (a launch too) cancels the reminders of the last pause: the player is here, and
    // they were worked out from values that the player may change from now on.
    void _hookOnResume();

    void _addDumpFields();

    // The boot services, in their order.
    void _bootAdvertising();
    void _bootEvent();
    void _bootPushRegistrar();
    void _bootPopup();

    void _showSizeTicker();
    void _onQuitAnswer(const std::string& button);

    DateTime _pausedAt;  // noted, read by nothing
};
