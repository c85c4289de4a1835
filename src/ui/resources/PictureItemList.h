#pragma once
// The picture-name table lives with the model, where the art program and the
// UI both may include it.
#include "model/resources/PictureItemList.h"
