#pragma once

// The Node-API version the add-on targets: version 8 loads into Node.js 16 and later.
#define NAPI_VERSION 8
#include <node_api.h>
