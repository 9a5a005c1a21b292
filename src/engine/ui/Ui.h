#pragma once

// What a window needs of the interface toolkit. Controls.h, Layout.h and ScrollView.h hold the rest.

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTweens.h"
