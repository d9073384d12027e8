// A PAM module for the password-check tests: authentication asks one radio
// question (message style 5) and succeeds only when the conversation answers it.

#include <security/pam_appl.h>
#include <security/pam_modules.h>

#include <cstdlib>

extern "C" {

PAM_EXTERN int pam_sm_authenticate(pam_handle_t* pamh, int, int, const char**) {
  const void* item = nullptr;
  if (pam_get_item(pamh, PAM_CONV, &item) != PAM_SUCCESS || item == nullptr) return PAM_CONV_ERR;
  const auto* conv = static_cast<const pam_conv*>(item);
  pam_message message{PAM_RADIO_TYPE, "Log in anyway? (yes/no)"};
  const pam_message* messages[] = {&message};
  pam_response* responses = nullptr;
  const int rc = conv->conv(1, messages, &responses, conv->appdata_ptr);
  if (responses != nullptr) {
    std::free(responses[0].resp);
    std::free(responses);
  }
  return rc == PAM_SUCCESS ? PAM_SUCCESS : PAM_AUTH_ERR;
}

PAM_EXTERN int pam_sm_setcred(pam_handle_t*, int, int, const char**) { return PAM_SUCCESS; }

PAM_EXTERN int pam_sm_acct_mgmt(pam_handle_t*, int, int, const char**) { return PAM_SUCCESS; }
}
