const __TolvRem = createTolvRemScaler({
    "base": 16.0,
    "min": 8.0,
    "max": 64.0,
    "baseResolution": {
        "x": 1920.0,
        "y": 1020.0
    }
});
