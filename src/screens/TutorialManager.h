#pragma once
#include <functional>
#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class GrowModel;
class PointModel;
class DialogManager;
class ServerNotifyModel;

// The first-time explanations, each shown once per device, and on every later launch the maker's
// notice as often as the notice allows. It only listens to named notifications and queues dialogs.
class TutorialManager : public platform::Component {
public:
    static constexpr const char* STORE = "Store";
    static constexpr const char* CANCEL = "Cancel";

    platform::Ref<GrowModel> growModel;
    platform::Ref<PointModel> pointModel;
    platform::Ref<DialogManager> dialogManager;
    platform::Ref<ServerNotifyModel> serverNotifyModel;

    void awake() override;

    void onBoot(const platform::Notification& n);
    void onGrow(const platform::Notification& n);
    void onClean(const platform::Notification& n);
    void onGainPoint(const platform::Notification& n);
    void onLayoutMode(const platform::Notification& n);
    void onGetGoods(const platform::Notification& n);
    void onLayoutItem(const platform::Notification& n);
    void onServerNotifyModel(const platform::Notification& n);

    // One dialog: text ids; a title of none is no title line.
    struct Step {
        const char* title;
        const char* message;
        bool named;  // the message takes the animal's name
    };
    // What an answer does besides queueing the next dialog.
    enum class After { NOTHING, END_FIRST_BOOT, SCHEDULE_REMINDERS };
    struct Tutorial {
        const std::string& flag;  // saved when it is shown; its text names the analytics event
        bool analytics;
        float delay;
        Step first;
        std::optional<Step> followUp;
        After afterFirst = After::NOTHING;
        After afterFollowUp = After::NOTHING;
    };

private:
    void _show(const Tutorial& t);
    void _queueFirst(const Tutorial& t);
    void _onFirstAnswered(const Tutorial& t);
    // Queues the dialog; answered runs when one of its buttons is pressed.
    // expected: the request that _show announced to the queue.
    void _queue(const Step& step, std::function<void()> answered, bool expected = false);
    void _run(After after);
    void _requestNotice();
    void _openNoticeLink(const std::string& url);
};
