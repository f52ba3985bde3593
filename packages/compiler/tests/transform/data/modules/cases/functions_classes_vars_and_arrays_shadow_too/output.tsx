import { createTolvRuntimeHost } from "@vedaz/tolv-runtime";
import type { TolvRuntimeHostComponent } from "@vedaz/tolv-runtime";
// preamble: host
const on = true;
const off = false;
function G() {
    function on() {}
    class off {}
    return <TolvRuntimeHost BorderSizePixel={(0 as never)} BackgroundTransparency={(1 as never)} __tolvRules={[{
        "condition": {
            "kind": "test",
            "index": 0,
            "expected": true
        },
        "effects": {
            "props": [],
            "helpers": [{
                "tag": "uipadding",
                "props": [{
                    "name": "PaddingTop",
                    "value": "new UDim(0, 4)"
                }, {
                    "name": "PaddingRight",
                    "value": "new UDim(0, 4)"
                }, {
                    "name": "PaddingBottom",
                    "value": "new UDim(0, 4)"
                }, {
                    "name": "PaddingLeft",
                    "value": "new UDim(0, 4)"
                }]
            }]
        }
    }, {
        "condition": {
            "kind": "test",
            "index": 0,
            "expected": false
        },
        "effects": {
            "props": [],
            "helpers": [{
                "tag": "uipadding",
                "props": [{
                    "name": "PaddingTop",
                    "value": "new UDim(0, 8)"
                }, {
                    "name": "PaddingRight",
                    "value": "new UDim(0, 8)"
                }, {
                    "name": "PaddingBottom",
                    "value": "new UDim(0, 8)"
                }, {
                    "name": "PaddingLeft",
                    "value": "new UDim(0, 8)"
                }]
            }]
        }
    }]} __tolvTests={[on ? true : false]} __tolvTag={"frame"} />;
}
function H() {
    var [off] = list;
    return <TolvRuntimeHost BorderSizePixel={(0 as never)} BackgroundTransparency={(1 as never)} __tolvRules={[{
        "condition": {
            "kind": "test",
            "index": 0,
            "expected": true
        },
        "effects": {
            "props": [],
            "helpers": [{
                "tag": "uipadding",
                "props": [{
                    "name": "PaddingTop",
                    "value": "new UDim(0, 4)"
                }, {
                    "name": "PaddingRight",
                    "value": "new UDim(0, 4)"
                }, {
                    "name": "PaddingBottom",
                    "value": "new UDim(0, 4)"
                }, {
                    "name": "PaddingLeft",
                    "value": "new UDim(0, 4)"
                }]
            }]
        }
    }, {
        "condition": {
            "kind": "test",
            "index": 0,
            "expected": false
        },
        "effects": {
            "props": [],
            "helpers": [{
                "tag": "uipadding",
                "props": [{
                    "name": "PaddingTop",
                    "value": "new UDim(0, 8)"
                }, {
                    "name": "PaddingRight",
                    "value": "new UDim(0, 8)"
                }, {
                    "name": "PaddingBottom",
                    "value": "new UDim(0, 8)"
                }, {
                    "name": "PaddingLeft",
                    "value": "new UDim(0, 8)"
                }]
            }]
        }
    }]} __tolvTests={[off ? true : false]} __tolvTag={"frame"} />;
}
const K = function on() {
    return <TolvRuntimeHost BorderSizePixel={(0 as never)} BackgroundTransparency={(1 as never)} __tolvRules={[{
        "condition": {
            "kind": "test",
            "index": 0,
            "expected": true
        },
        "effects": {
            "props": [],
            "helpers": [{
                "tag": "uipadding",
                "props": [{
                    "name": "PaddingTop",
                    "value": "new UDim(0, 4)"
                }, {
                    "name": "PaddingRight",
                    "value": "new UDim(0, 4)"
                }, {
                    "name": "PaddingBottom",
                    "value": "new UDim(0, 4)"
                }, {
                    "name": "PaddingLeft",
                    "value": "new UDim(0, 4)"
                }]
            }]
        }
    }, {
        "condition": {
            "kind": "test",
            "index": 0,
            "expected": false
        },
        "effects": {
            "props": [],
            "helpers": [{
                "tag": "uipadding",
                "props": [{
                    "name": "PaddingTop",
                    "value": "new UDim(0, 8)"
                }, {
                    "name": "PaddingRight",
                    "value": "new UDim(0, 8)"
                }, {
                    "name": "PaddingBottom",
                    "value": "new UDim(0, 8)"
                }, {
                    "name": "PaddingLeft",
                    "value": "new UDim(0, 8)"
                }]
            }]
        }
    }]} __tolvTests={[on ? true : false]} __tolvTag={"frame"} />;
};
const L = (...on) => <TolvRuntimeHost BorderSizePixel={(0 as never)} BackgroundTransparency={(1 as never)} __tolvRules={[{
    "condition": {
        "kind": "test",
        "index": 0,
        "expected": true
    },
    "effects": {
        "props": [],
        "helpers": [{
            "tag": "uipadding",
            "props": [{
                "name": "PaddingTop",
                "value": "new UDim(0, 4)"
            }, {
                "name": "PaddingRight",
                "value": "new UDim(0, 4)"
            }, {
                "name": "PaddingBottom",
                "value": "new UDim(0, 4)"
            }, {
                "name": "PaddingLeft",
                "value": "new UDim(0, 4)"
            }]
        }]
    }
}, {
    "condition": {
        "kind": "test",
        "index": 0,
        "expected": false
    },
    "effects": {
        "props": [],
        "helpers": [{
            "tag": "uipadding",
            "props": [{
                "name": "PaddingTop",
                "value": "new UDim(0, 8)"
            }, {
                "name": "PaddingRight",
                "value": "new UDim(0, 8)"
            }, {
                "name": "PaddingBottom",
                "value": "new UDim(0, 8)"
            }, {
                "name": "PaddingLeft",
                "value": "new UDim(0, 8)"
            }]
        }]
    }
}]} __tolvTests={[on ? true : false]} __tolvTag={"frame"} />;
<frame BorderSizePixel={0} BackgroundTransparency={1}><uipadding PaddingTop={new UDim(0, 4)} PaddingRight={new UDim(0, 4)} PaddingBottom={new UDim(0, 4)} PaddingLeft={new UDim(0, 4)} /></frame>;
