/*
 * Defines the one MapView record shared by clock, window and drawing code.
 */
#include "map/map_view_state.h"

MapViewState MapView;
