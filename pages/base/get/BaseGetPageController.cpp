#include "BaseGetPageController.h"
