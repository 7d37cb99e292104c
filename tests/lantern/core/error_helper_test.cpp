#include "lantern/ui-agent/error_helper.h"

#include <gtest/gtest.h>

#include "common/base/proto_error.h"
#include "lantern/ui-agent/texts/strtab.h"

// Its own namespace, so the using-directive below stays in this source (the sources of a
// program share translation units).
namespace error_helper_test {
namespace {

using namespace StrTable;

TEST(ErrorHelperTest, EveryCodeMapsToItsText) {
  const struct {
    long long code;
    StringID text;
  } cases[] = {
      {4096, err_username_or_password},
      {4098, err_username_or_password},
      {4099, err_max_tries},
      {4100, err_user_expired_long},
      {4102, err_invalid_otp},
      {4103, desc_otp_enforce},
      {4104, err_user_rename},
      {4105, err_user_no_privilege},
      {4106, err_device_removed},
      {4108, err_create_task},
      {4109, err_create_task_internal},
      {4110, err_service_offline},
      {4111, err_create_task_share},
      {4112, err_no_quota},
      {4113, err_no_space},
      {4114, err_storage_existed},
      {12289, err_quota},
      {12290, err_diskfull},
      {16385, err_version_too_low},
      {16386, err_version},
      {53249, err_ip_not_allow_long},
      {53250, err_connect_different_server},
      // Codes the callers handle before asking, or that have no text of their own.
      {SPROTO_ERR_USER_OTP_REQUIRED, err_unknown},
      {SPROTO_ERR_USER_DISABLE, err_unknown},
      {SPROTO_ERR_USER_TOKEN_DUPLICATED, err_unknown},
      {SPROTO_ERR_INTERNAL, err_unknown},
      {0, err_unknown},
      {-1, err_unknown},
      // The connection class: bits 8 to 15 equal to 0xD0.
      {SPROTO_ERR_CONNECTION, err_connection},
      {53251, err_connection},
      {0xD0FF, err_connection},
      {0xD000 + 0x10000, err_connection},
      {0xD100, err_unknown},
      {0xCFFF, err_unknown},
  };
  for (const auto& c : cases) {
    const int code = static_cast<int>(c.code);
    EXPECT_EQ(ErrorHelper::textIdFor(code), static_cast<int>(c.text)) << c.code;
    EXPECT_EQ(ErrorHelper::fromProtocolError(code), LoadStr(c.text)) << c.code;
  }
}

TEST(ErrorHelperTest, ShownTextIsTheEnglishTableTextWithoutTranslator) {
  EXPECT_EQ(ErrorHelper::fromProtocolError(4105).toUtf8(), QByteArray("Login privilege is required.\xc2\xa0"));
  EXPECT_EQ(ErrorHelper::fromProtocolError(20480),
            QStringLiteral("Unknown error. Please contact Velmarin Technical Support."));
}

}  // namespace
}  // namespace error_helper_test
