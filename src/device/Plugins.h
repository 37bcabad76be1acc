// The Java classes that the device defines.
#pragma once

namespace lark {

class Java;

void DefineNativeKit(Java& java);
void DefineStudioPlugin(Java& java);
void DefineShareIntent(Java& java);
void DefinePermissions(Java& java);
void DefinePublisher(Java& java);

}  // namespace lark
