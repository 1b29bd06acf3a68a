// The two behaviours that the artwork can give a clip by its `role`. No screen names these clips.
#pragma once

#include "shell/app_shell.h"

namespace quiverly {

void cast_roles(const app_Shell& shell);

} // namespace quiverly
