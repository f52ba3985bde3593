import React, { StrictMode } from "@rbxts/react";
import { createPortal, createRoot } from "@rbxts/react-roblox";
import { Players } from "@rbxts/services";

import { ProfileCard } from "./profile_card";
import { ProgressBar } from "./progress_bar";

// Mounts the player's overlay into their PlayerGui.
const player = Players.LocalPlayer;
const root = createRoot(new Instance("Folder"));

root.render(
    <StrictMode>
        {createPortal(
            <screengui ResetOnSpawn={false} ZIndexBehavior={Enum.ZIndexBehavior.Sibling}>
                <frame className="size-full flex flex-col items-center justify-end gap-3 pb-6 bg-black/20">
                    <ProfileCard userId={player.UserId} displayName={player.DisplayName} unread={3} compact={false} />
                    <ProgressBar label="Level 12" progress={0.4} buffered={0.6} />
                </frame>
            </screengui>,
            player.WaitForChild("PlayerGui"),
        )}
    </StrictMode>,
);
