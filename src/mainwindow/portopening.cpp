#include "mainwindow/portopening.h"
