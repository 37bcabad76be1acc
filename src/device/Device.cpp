#include "device/Device.h"

namespace lark {

void InstallDevice() {}

}  // namespace lark
