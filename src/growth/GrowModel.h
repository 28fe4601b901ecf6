#pragma once
#include <string>

#include "platform/core/Component.h"

// The animal's name, age, size, fullness and cleanness, worked out afresh from saved moments so
// that it keeps living while the app is closed. Tells the game through "onGrow".
class GrowModel : public platform::Component {
public:
    struct Param {
        std::string name;
        int days = 0;
        float size = 0;
        float fullness = 0;
        float cleaness = 0;
        bool is_dead = false;
    };

    // Seconds in which fullness, and cleanness, fall by 100.
    int FULLNESS_BASE_TIME = 345600;
    int CLEANESS_BASE_TIME = 691200;
    float MIN_SIZE = 50;
    float SCALE_PER_SIZE = 0.003f;
    float UPDATE_TIME = 0.5f;
    // Set to the localised default name when the scene starts.
    std::string DEFAULT_NAME;
    float DEFAULT_FULLNESS = 70;
    float DEFAULT_CLEANESS = 70;

    Param param;

    void awake() override;
    void start() override;
    void update() override;
    // Back from the background: every value again from the saved moments, as after a launch.
    void onApplicationPause(bool paused) override;

    // A new animal: default name, a fresh life, and the default values unless nearly full already.
    void init();
    void setName(const std::string& s);
    void attachFullness(float attach);
    void attachClaeness(float attach);
    float getScale();
    // Size gained since the previous boot (0 on the very first); remembers the current size.
    float makeDiffSizeFromLastAndSave();
    int getLifeDays();

private:
    // Recomputes and saves in one transaction, then notifies.
    void _updateParam();
    void _recompute();
    float _getPassedSecFromKey(const std::string& key);
    float _getLifeTime();
    static int _makeDays(float life_time);
    float _makeSize(float life_time) const;
    float _makeFullness();
    float _makeCleaness();
    float _makeDecayed(const std::string& key, const std::string& modified_key, float default_value,
                       int base_time);
    bool _isDead() const;
    void _saveFullness(float value);
    void _saveCleaness(float value);
    static void _saveWithMoment(const std::string& key, const std::string& modified_key, float value);
    void _notify();

    float _check_time = 0;
};
