// @rbxts/react 17.2.3 lists no `uishadow` among its intrinsic elements, although Roblox has the
// UIShadow class and @rbxts/types declares it; React projects declare it until their typings do.
import type React from "@rbxts/react";

declare global {
    namespace JSX {
        interface IntrinsicElements {
            uishadow: React.InstanceProps<UIShadow>;
        }
    }
}
