#pragma once
#include <functional>
#include <string>

#include "core/BrellSingletonMonoBehaviour.h"
#include "platform/routine/Routine.h"

// Small helpers; the delayed call runs on this instance so it outlives its caller.
class GameUtil : public Brell::SingletonMonoBehaviour<GameUtil> {
public:
    static void wait(float time, std::function<void()> callback);

    static bool isIOS();
    static bool isAndroid();
    static bool isEditor() { return false; }
    static std::string getLang();
    static std::string getRandString(int length);
    static bool isNetworkOnline();
    static void info(const std::string& message);
    static void error(const std::string& message);

private:
    platform::Routine _wait(float time, std::function<void()> callback);
};
