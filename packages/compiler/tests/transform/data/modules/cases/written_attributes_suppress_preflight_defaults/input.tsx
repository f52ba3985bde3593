<frame className="p-4" BorderSizePixel={2} BackgroundTransparency={0.5} />;
