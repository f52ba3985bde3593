import { createTolvRuntimeHost } from "@vedaz/tolv-runtime";
import type { TolvRuntimeHostComponent } from "@vedaz/tolv-runtime";
// preamble: host
const i1 = false, k2 = false, v3 = false, w4 = false, d5 = false, s6 = false, l7 = false;
const t8 = false, c9 = false, f10 = false, e11 = false, n12 = false, m13 = false;
function Statements({ o, xs, w, s, x, items }: Props) {
    return (<TolvRuntimeHost BorderSizePixel={(0 as never)} BackgroundTransparency={(1 as never)} __tolvRules={[{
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
            "index": 1,
            "expected": true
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
    }, {
        "condition": {
            "kind": "test",
            "index": 2,
            "expected": true
        },
        "effects": {
            "props": [],
            "helpers": [{
                "tag": "uipadding",
                "props": [{
                    "name": "PaddingTop",
                    "value": "new UDim(0, 12)"
                }, {
                    "name": "PaddingRight",
                    "value": "new UDim(0, 12)"
                }, {
                    "name": "PaddingBottom",
                    "value": "new UDim(0, 12)"
                }, {
                    "name": "PaddingLeft",
                    "value": "new UDim(0, 12)"
                }]
            }]
        }
    }, {
        "condition": {
            "kind": "test",
            "index": 3,
            "expected": true
        },
        "effects": {
            "props": [],
            "helpers": [{
                "tag": "uipadding",
                "props": [{
                    "name": "PaddingTop",
                    "value": "new UDim(0, 16)"
                }, {
                    "name": "PaddingRight",
                    "value": "new UDim(0, 16)"
                }, {
                    "name": "PaddingBottom",
                    "value": "new UDim(0, 16)"
                }, {
                    "name": "PaddingLeft",
                    "value": "new UDim(0, 16)"
                }]
            }]
        }
    }, {
        "condition": {
            "kind": "test",
            "index": 4,
            "expected": true
        },
        "effects": {
            "props": [],
            "helpers": [{
                "tag": "uipadding",
                "props": [{
                    "name": "PaddingTop",
                    "value": "new UDim(0, 20)"
                }, {
                    "name": "PaddingRight",
                    "value": "new UDim(0, 20)"
                }, {
                    "name": "PaddingBottom",
                    "value": "new UDim(0, 20)"
                }, {
                    "name": "PaddingLeft",
                    "value": "new UDim(0, 20)"
                }]
            }]
        }
    }, {
        "condition": {
            "kind": "test",
            "index": 5,
            "expected": true
        },
        "effects": {
            "props": [],
            "helpers": [{
                "tag": "uipadding",
                "props": [{
                    "name": "PaddingTop",
                    "value": "new UDim(0, 24)"
                }, {
                    "name": "PaddingRight",
                    "value": "new UDim(0, 24)"
                }, {
                    "name": "PaddingBottom",
                    "value": "new UDim(0, 24)"
                }, {
                    "name": "PaddingLeft",
                    "value": "new UDim(0, 24)"
                }]
            }]
        }
    }, {
        "condition": {
            "kind": "test",
            "index": 6,
            "expected": true
        },
        "effects": {
            "props": [],
            "helpers": [{
                "tag": "uipadding",
                "props": [{
                    "name": "PaddingTop",
                    "value": "new UDim(0, 28)"
                }, {
                    "name": "PaddingRight",
                    "value": "new UDim(0, 28)"
                }, {
                    "name": "PaddingBottom",
                    "value": "new UDim(0, 28)"
                }, {
                    "name": "PaddingLeft",
                    "value": "new UDim(0, 28)"
                }]
            }]
        }
    }, {
        "condition": {
            "kind": "test",
            "index": 7,
            "expected": true
        },
        "effects": {
            "props": [],
            "helpers": [{
                "tag": "uipadding",
                "props": [{
                    "name": "PaddingTop",
                    "value": "new UDim(0, 32)"
                }, {
                    "name": "PaddingRight",
                    "value": "new UDim(0, 32)"
                }, {
                    "name": "PaddingBottom",
                    "value": "new UDim(0, 32)"
                }, {
                    "name": "PaddingLeft",
                    "value": "new UDim(0, 32)"
                }]
            }]
        }
    }, {
        "condition": {
            "kind": "test",
            "index": 8,
            "expected": true
        },
        "effects": {
            "props": [],
            "helpers": [{
                "tag": "uipadding",
                "props": [{
                    "name": "PaddingTop",
                    "value": "new UDim(0, 36)"
                }, {
                    "name": "PaddingRight",
                    "value": "new UDim(0, 36)"
                }, {
                    "name": "PaddingBottom",
                    "value": "new UDim(0, 36)"
                }, {
                    "name": "PaddingLeft",
                    "value": "new UDim(0, 36)"
                }]
            }]
        }
    }, {
        "condition": {
            "kind": "test",
            "index": 9,
            "expected": true
        },
        "effects": {
            "props": [],
            "helpers": [{
                "tag": "uipadding",
                "props": [{
                    "name": "PaddingTop",
                    "value": "new UDim(0, 40)"
                }, {
                    "name": "PaddingRight",
                    "value": "new UDim(0, 40)"
                }, {
                    "name": "PaddingBottom",
                    "value": "new UDim(0, 40)"
                }, {
                    "name": "PaddingLeft",
                    "value": "new UDim(0, 40)"
                }]
            }]
        }
    }, {
        "condition": {
            "kind": "test",
            "index": 10,
            "expected": true
        },
        "effects": {
            "props": [],
            "helpers": [{
                "tag": "uipadding",
                "props": [{
                    "name": "PaddingTop",
                    "value": "new UDim(0, 44)"
                }, {
                    "name": "PaddingRight",
                    "value": "new UDim(0, 44)"
                }, {
                    "name": "PaddingBottom",
                    "value": "new UDim(0, 44)"
                }, {
                    "name": "PaddingLeft",
                    "value": "new UDim(0, 44)"
                }]
            }]
        }
    }]} __tolvTests={[i1 ? true : false, k2 ? true : false, v3 ? true : false, w4 ? true : false, d5 ? true : false, s6 ? true : false, l7 ? true : false, t8 ? true : false, c9 ? true : false, f10 ? true : false, e11 ? true : false]} __tolvTag={"frame"} />);
    for (var i1 = 0; i1 < 1; i1++) {}
    for (var k2 in o) {}
    for (var v3 of xs) {}
    while (w) {
        var w4 = 1;
    }
    do {
        var d5 = 1;
    } while (w);
    switch (s) {
        case 1:
            var s6 = 1;
    }
    lab: {
        var l7 = 1;
    }
    try {
        var t8 = 1;
    } catch {
        var c9 = 1;
    } finally {
        var f10 = 1;
    }
    if (x) {} else {
        var e11 = 1;
    }
    items.forEach(() => {
        var n12 = 1;
    });
    const read = function() {
        var m13 = 1;
    };
}
