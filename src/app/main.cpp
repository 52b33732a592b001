#include "platform/log.h"

int main() {
  platform::Log::Info("snackbar");
  return 0;
}
