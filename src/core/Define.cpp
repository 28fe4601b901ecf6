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
    return AppConfig::get().text("ios_store_host") + "/jp/app/id" + IOS_APP_ID();
}

std::string Define::AN_STORE_URL() {
    return AppConfig::get().text("android_store_host") + "/store/apps/details?id=" + ANDROID_APP_ID();
}

std::string Define::SECRET_CODE() {
    return AppConfig::get().text("secret_code");
}
