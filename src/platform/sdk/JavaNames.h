#pragma once
#include <string_view>

namespace lumenar::java {

/// The maker's classes behind the Java bridge.
inline constexpr std::string_view kSdkApi = "com.tarv.gamecenter.sdk.offline.api.SdkAPI";
inline constexpr std::string_view kLogApi = "com.tarv.gamecenter.sdk.offline.api.LogAPI";
inline constexpr std::string_view kWeChatApi = "com.tarv.wxsdk.api.WXApi";
inline constexpr std::string_view kCarrierApi = "com.tarv.PaymentSdkV2.PaymentTav";
inline constexpr std::string_view kAccountApi = "com.games.zr.sdks.account.ZRSDK";
inline constexpr std::string_view kAdApi = "com.games.zr.sdks.AdAPIV2";

/// The stores' own SDKs.
inline constexpr std::string_view kQihooApi = "com.tarv.sdk360.api.SDK360API";
inline constexpr std::string_view kBaiduApi = "com.tarv.baidusdk.api.BaiDuSDKAPI";
inline constexpr std::string_view kAnZhiApi = "com.tarv.anzhisdk.AnZhiSDK";
inline constexpr std::string_view kMomoApi = "com.tarv.momosdk.api.MomoSdkApi";
inline constexpr std::string_view kLeTvApi = "com.tarv.leshisdk.api.LeShiSDKAPI";

/// The nodes to which the Java side addresses its messages.
inline constexpr const char* kSdkNode = "TarnvikManager";
inline constexpr const char* kFacadeNode = "JavaCallback11";
inline constexpr const char* kLinkNode = "SDKLinkUI";

}  // namespace lumenar::java
