#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class DialogManager;
class PointModel;

// On a button: plays a reward video and pays 2 to 5 points for each one watched to the end.
// There is no waiting time between videos and nothing is saved.
class MovieButtonWrapper : public platform::Component {
public:
    static constexpr int POINT_MIN = 2;
    static constexpr int POINT_MAX = 5;

    platform::Ref<DialogManager> dialogManager;
    platform::Ref<PointModel> pointModel;

    // Listens to the button on this object; the wallet and the dialog queue are handed to it.
    void awake() override;
    void onClickButton();

private:
    void _onMovie(bool watched);
};
