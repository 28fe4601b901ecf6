#pragma once
#include <string>

// The app's constants. The ones that identify the deployed app come from its configuration.
class Define {
public:
    static constexpr const char* APP_UNIQ_ID = "marlo";
    static constexpr int VIDEO_REWARD_INTERVAL_HOUR = 24;
    static constexpr int VIDEO_REWARD_POINT = 50;
    static constexpr int SHARE_REWARD_INTERVAL_HOUR = 24;
    static constexpr int SHARE_REWARD_POINT = 5;
    static constexpr int TWEET_REWARD_POINT = 5;
    static constexpr int REVIEW_REWARD_DATE = 5;
    static constexpr int REVIEW_REWARD_POINT = 10;

    static std::string SHARE_URL();
    static std::string IOS_APP_ID();
    static std::string ANDROID_APP_ID();
    static std::string IOS_STORE_URL();
    static std::string AN_STORE_URL();
    static std::string REVIEW_URL() { return AN_STORE_URL(); }
    static std::string SECRET_CODE();

    // Analytics: nothing is sent unless both the tracking id and the collector are set.
    static std::string ANALYTICS_TRACKING_ID();
    static std::string ANALYTICS_COLLECTOR_URL();
    static std::string ANALYTICS_APP_NAME();
    // The notice server's base address; empty: no notice is fetched.
    static std::string NOTICE_SERVER();
    // "22:00-08:00": reminders that would fire then fire at the end instead; empty: off.
    static std::string REMINDER_QUIET_HOURS();
    // The desktop's own reward videos: on or off, and how long one plays (game seconds).
    static bool HOUSE_VIDEO();
    static float HOUSE_VIDEO_SECONDS();
};
