import React from "@rbxts/react";

// Each takes every property of the instance it renders, so the classes its callers write reach it.
function Avatar(props: React.InstanceProps<ImageLabel>) {
    return <imagelabel ScaleType={Enum.ScaleType.Crop} {...props} />;
}

const Badge = (props: React.InstanceProps<TextLabel>) => <textlabel TextTruncate={Enum.TextTruncate.AtEnd} {...props} />;

function headshot(userId: number) {
    return `rbxthumb://type=AvatarHeadShot&id=${userId}&w=150&h=150`;
}

interface ProfileCardProps {
    userId: number;
    displayName: string;
    unread: number;
    compact: boolean;
}

export function ProfileCard({ userId, displayName, unread, compact }: ProfileCardProps) {
    const avatarSize = compact ? 32 : 48;
    return (
        <frame className="flex flex-row items-center gap-3 p-3 w-[280px] rounded-xl bg-slate-900">
            <Avatar
                Image={headshot(userId)}
                className="size-12 rounded-full bg-slate-700"
                Size={UDim2.fromOffset(avatarSize, avatarSize)}
            />
            <textlabel className="flex-1 h-6 text-base font-semibold text-white text-left" Text={displayName} />
            <Badge
                Text={unread > 99 ? "99+" : `${unread}`}
                className="h-6 px-2 rounded-full bg-red-500 hover:bg-red-400 text-xs text-white"
            />
        </frame>
    );
}
