/*
 * Defines the one flag that the program's other parts share.
 */
#include "map/accelerate_mode.h"

int16_t AccelerateMode = 0;
