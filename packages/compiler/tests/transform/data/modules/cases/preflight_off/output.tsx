<frame BackgroundColor3={Color3.fromRGB(251, 44, 54)} />;
