#pragma once
#include "platform/core/Context.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeName.h"

// Find-only single instance: the first active T placed in the scene. It never makes one.
template <class T>
class SingletonMonoBehaviour : public platform::Component {
public:
    static T* Instance() {
        platform::Context& ctx = platform::Context::current();
        auto& slot = ctx.statics<Slot>();
        if (T* live = slot.instance.get()) return live;
        T* found = ctx.scene().findOf<T>();
        if (!found) {
            ctx.log().error(platform::typeName<T>() + "is nothing");
            return nullptr;
        }
        slot.instance = platform::Ref<T>(found);
        return found;
    }

private:
    struct Slot {
        platform::Ref<T> instance;
    };
};
