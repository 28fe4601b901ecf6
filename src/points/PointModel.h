#pragma once
#include "platform/core/Component.h"

// The player's points. The saved value is the only balance: every change is written at once
// and read back, so the copy here cannot drift from what is stored.
class PointModel : public platform::Component {
public:
    struct Param {
        int point = 0;
    };

    static constexpr int DEFAULT_POINT = 10;

    Param param;

    void awake() override;
    void start() override;

    // Both saturate at the limits of an int rather than wrap round.
    void increasePoint(int value);
    // Does not stop at zero: a buyer checks canBuy first.
    void decreasePoint(int value);
    bool canBuy(int price) const;

private:
    bool _isRefused(int value);
    void _store(int point);
    void _refresh();
};
