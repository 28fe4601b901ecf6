#pragma once
#include <string>

#include "platform/core/Context.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeName.h"

namespace Brell {

// Find-or-create single instance. Types whose full name holds "Service" after its first
// character live on across scene changes.
template <class T>
class SingletonMonoBehaviour : public platform::Component {
public:
    static T& Instance() {
        platform::Context& ctx = platform::Context::current();
        auto& slot = ctx.statics<Slot>();
        if (T* live = slot.instance.get()) return *live;
        platform::SceneObject& obj = ctx.scene().create(platform::typeName<T>());
        // The new component registers itself in its creation step.
        T& made = obj.add<T>();
        if (!slot.instance) slot.instance = platform::Ref<T>(&made);
        return *slot.instance;
    }

    static bool keptAcrossScenes() { return platform::typeName<T>().find("Service", 1) != std::string::npos; }

    void awake() override {
        auto& slot = context().template statics<Slot>();
        if (slot.instance) return;  // a second one stays, unregistered
        slot.instance = platform::Ref<T>(static_cast<T*>(this));
        if (keptAcrossScenes()) context().scene().keepAcrossScenes(object());
    }

private:
    struct Slot {
        platform::Ref<T> instance;
    };
};

}  // namespace Brell
