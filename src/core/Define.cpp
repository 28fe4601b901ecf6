/*
 * Reads each value from the app configuration at the moment of the call and keeps no copy here.
 * The store addresses are built from a configured host and an app id.
 */
#include "core/Define.h"

#include "core/AppConfig.h"

std::string Define::SHARE_URL() {
    return AppConfig::get().text("share_url");
}

std::string Define::IOS_APP_ID() {
    return AppConfig::get().text("ios_app_id");
}

std::string Define::ANDROID_APP_ID() {
    return AppConfig::get().text("android_app_id");
}

std::string Define::IOS_STORE_URL() {
    // The path brings its own leading slash, so the host is expected without a trailing one. An id
    // of 123 ends the address in "/jp/app/id123".
    return AppConfig::get().text("ios_store_host") + "/jp/app/id" + IOS_APP_ID();
}

std::string Define::AN_STORE_URL() {
    return AppConfig::get().text("android_store_host") + "/store/apps/details?id=" + ANDROID_APP_ID();
}

std::string Define::SECRET_CODE() {
    return AppConfig::get().text("secret_code");
}

std::string Define::ANALYTICS_TRACKING_ID() {
    return AppConfig::get().text("analytics_tracking_id");
}

std::string Define::ANALYTICS_COLLECTOR_URL() {
    return AppConfig::get().text("analytics_collector_url");
}

std::string Define::ANALYTICS_APP_NAME() {
    return AppConfig::get().text("analytics_app_name");
}

std::string Define::NOTICE_SERVER() {
    return AppConfig::get().text("notice_server");
}

std::string Define::REMINDER_QUIET_HOURS() {
    return AppConfig::get().text("reminder_quiet_hours");
}

bool Define::HOUSE_VIDEO() {
    return AppConfig::get().flag("house_video", true);
}

float Define::HOUSE_VIDEO_SECONDS() {
    // A missing setting, or one that is not a number, gives 5 seconds.
    return static_cast<float>(AppConfig::get().number("house_video_seconds", 5));
}
