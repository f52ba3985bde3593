<frame className="bg-red-500" />;
