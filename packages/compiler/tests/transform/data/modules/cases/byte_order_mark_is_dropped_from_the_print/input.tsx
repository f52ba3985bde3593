<frame className="p-4" />;
