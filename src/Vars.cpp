/*
 * Picks the store link and advertising key for the running platform, copying them from `Const`,
 * which must be filled beforehand.
 */
#include "Vars.h"

#include "Const.h"
#include "DeviceUtil.h"
#include "IllegalOperationError.h"

Vars::Vars() {
    throw IllegalOperationError("Vars is static class");
}

void Vars::choose() {
    const bool android = DeviceUtil::isAndroid();
    STORE_URL = android ? Const::STORE_URL_ANDROID() : Const::STORE_URL_IOS();
    APPLOVIN_SDK_KEY = android ? Const::APPLOVIN_SDK_KEY_ANDROID() : Const::APPLOVIN_SDK_KEY_IOS();
}
