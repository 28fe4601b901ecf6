// Built like game code. With MARLO_MISSPELT_NOTIFICATION it observes a name one letter off the
// table's, which must not compile; without it, the same call with the table's name must. (A bare
// text does not convert to a name at all.)
#include "core/NotificationNames.h"
#include "platform/core/Component.h"

class NotificationNameProbe : public platform::Component {
public:
    void awake() override {
#ifdef MARLO_MISSPELT_NOTIFICATION
        observe(Notifications::GROWW, &NotificationNameProbe::onGrow);
#else
        observe(Notifications::GROW, &NotificationNameProbe::onGrow);
#endif
    }
    void onGrow(const platform::Notification&) {}
};
